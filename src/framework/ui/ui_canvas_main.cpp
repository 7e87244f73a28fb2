#include "framework/ui/ui_canvas_main.h"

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
        .Operation("UpdateRatio", &UICanvasMain::UpdateRatio);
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
