/*
 * Holds the list of panels that the UI manager works from, and checks in the content that the list
 * is fit for it. It also sets the canvas scaler by the screen's shape, and shows or hides the
 * whole canvas when the debug signal arrives. Construct subscribes to that signal and fetches the
 * canvas group that the handler changes.
 */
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
        .Needs<CanvasGroup>()
        .Needs<CanvasScaler>()
        .Require(std::mem_fn(&UICanvasMain::listsEachPanelOnce),
                 "_uiList: expected every panel of the canvas once, with each kind once and StartPanel to FailedPanel "
                 "all there")
        .Require([](const UICanvasMain& main) { return static_cast<bool>(main.GetComponent<Canvas>()); },
                 "its object has no Canvas, so no panel would show or take a tap")
        .Require(std::mem_fn(&UICanvasMain::startPanelTakesTaps),
                 "_uiList: the StartPanel must take a tap to start a run, as a Corvane::UIStart or with a Button");
}

bool UICanvasMain::startPanelTakesTaps() const {
    const auto start = std::ranges::find(_uiList, UIType::StartPanel, &UI::UIType);
    // A missing start panel passes here, since listsEachPanelOnce already turns such a list down.
    return start == _uiList.end() || !start->UIPanel || start->UIPanel->GetComponent<PointerHandler>();
}

// The manager opens the first five kinds in every level, and closes only the panels of the list, so a panel that is
// left out or doubled leaves the player on a screen with no way on. Only a game with calendar levels has a calendar
// panel.
bool UICanvasMain::listsEachPanelOnce() const {
    const auto countOf = [&](UIType type) { return std::ranges::count(_uiList, type, &UI::UIType); };
    // The range stops short of CalendarPanel, so it covers the values 0 to 4, from StartPanel to
    // FailedPanel, and lets a list without a calendar panel pass.
    for (const int kind : std::views::iota(0, static_cast<int>(UIType::CalendarPanel))) {
        if (countOf(static_cast<UIType>(kind)) != 1) return false;
    }
    for (const UI& entry : _uiList) {
        // This catches what the loop above does not look at: a second calendar panel, or a row
        // with no panel set.
        if (countOf(entry.UIType) != 1 || !entry.UIPanel) return false;
    }
    // Panels that start inactive are searched too, as they would otherwise be missing from the
    // list unnoticed. Counting by panel also finds one that stands under two kinds.
    return std::ranges::all_of(Object().GetComponentsInChildren<UIPanel>(Include::Inactive), [&](const auto& panel) {
        return std::ranges::count(_uiList, panel, &UI::UIPanel) == 1;
    });
}

void UICanvasMain::Construct(Ref<SignalBus> signalBus) {
    signalBus->Subscribe<DebugUIToggleSignal>(this, &UICanvasMain::onUIToggle);
    _canvasGroup = GetComponent<CanvasGroup>();
}

void UICanvasMain::UpdateRatio() {
    const Vec2 size = screen::Size();
    // With a threshold of 0.6, a screen of 1536 by 2048 has the ratio 0.75 and takes _ratioTablet,
    // while 1080 by 1920 has 0.5625 and takes _ratioDefault. A ratio equal to the threshold counts
    // as tablet.
    GetComponent<CanvasScaler>()->Match = size.x / size.y >= _ratioThreshold ? _ratioTablet : _ratioDefault;
}

void UICanvasMain::onUIToggle() {
    _toggleState = !_toggleState;
    // Only the group changes, so panels and popups stay active and keep their own state while
    // hidden. Input goes off with the alpha, or unseen buttons would still take taps.
    _canvasGroup->Alpha = _toggleState ? 1 : 0;
    _canvasGroup->Interactable = _toggleState;
    _canvasGroup->BlocksRaycasts = _toggleState;
}

}  // namespace Corvane
