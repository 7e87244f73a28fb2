#include "framework/ui/ui_canvas_main.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "common/signals/debug_signals.h"
#include "framework/ui/ui_panel.h"
#include "platform/canvas.h"
#include "platform/signal_bus.h"

namespace Corvane {

void UI::Describe(Fields<UI>& fields) {
    fields.Add("UIType", &UI::UIType).Add("UIPanel", &UI::UIPanel);
}

void UICanvasMain::Describe(Fields<UICanvasMain>& fields) {
    fields.Add("_ratioThreshold", &UICanvasMain::_ratioThreshold)
        .Add("_ratioTablet", &UICanvasMain::_ratioTablet)
        .Add("_ratioDefault", &UICanvasMain::_ratioDefault)
        .Add("_uiList", &UICanvasMain::_uiList)
        .Operation("UpdateRatio", &UICanvasMain::UpdateRatio)
        .Require(std::mem_fn(&UICanvasMain::listsEachPanelOnce),
                 "_uiList: expected each kind of panel once, from StartPanel to CalendarPanel, and each a panel of its "
                 "kind: the start panel a Corvane::UIStart, the completed one a Corvane::UICompleted, the failed one "
                 "a Corvane::UIFailed and the calendar one a UICalendarFinish");
}

// The manager opens every kind in the course of a level, and one that is missing or of the wrong class leaves the
// player on a screen with no way on.
bool UICanvasMain::listsEachPanelOnce() const {
    for (const int kind : std::views::iota(0, static_cast<int>(UIType::CalendarPanel) + 1)) {
        const auto isOfKind = [&](const UI& entry) { return entry.UIType == static_cast<UIType>(kind); };
        const auto entry = std::ranges::find_if(_uiList, isOfKind);
        if (std::ranges::count_if(_uiList, isOfKind) != 1 || !entry->UIPanel) return false;
        if (!entry->UIPanel->Serves(entry->UIType)) return false;
    }
    return true;
}

void UICanvasMain::Construct(Ref<SignalBus> signalBus) {
    signalBus->Subscribe<DebugUIToggleSignal>(this, &UICanvasMain::onUIToggle);
    _canvasGroup = GetComponent<CanvasGroup>();
}

void UICanvasMain::UpdateRatio() {
    const Vec2 size = screen::Size();
    GetComponent<CanvasScaler>()->Match = size.x / size.y >= _ratioThreshold ? _ratioTablet : _ratioDefault;
}

void UICanvasMain::onUIToggle() {
    _toggleState = !_toggleState;
    _canvasGroup->Alpha = _toggleState ? 1 : 0;
    _canvasGroup->Interactable = _toggleState;
    _canvasGroup->BlocksRaycasts = _toggleState;
}

}  // namespace Corvane
