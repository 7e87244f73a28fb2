/*
 * Carries one message from Present to the destruction of its object. OnUpdate derives the alpha
 * from the age alone, then ends the toast and calls back.
 */
#include "platform/canvas/toast_view.h"

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/label.h"
#include "platform/clocks.h"
#include "platform/scene.h"

void ToastView::Describe(Fields<ToastView>& fields) {
    fields.Add("label", &ToastView::_label)
        .Add("background", &ToastView::_background)
        .Add("group", &ToastView::_group)
        .Add("seconds", &ToastView::_seconds)
        .Add("seconds_per_letter", &ToastView::_secondsPerLetter)
        .Add("fade_seconds", &ToastView::_fadeSeconds)
        .Require([](const ToastView& view) { return view._fadeSeconds > 0; }, "fade_seconds must be above 0");
}

void ToastView::Present(std::string text, std::optional<Color> color, std::function<void()> onShown) {
    _onShown = std::move(onShown);
    // The longer time wins: 60 bytes at 0.05 give 3 seconds, not 2. The size must be read before
    // the text is moved away.
    _seconds = std::max(_seconds, _secondsPerLetter * text.size());
    _label->SetText(std::move(text));
    if (color) _background->Tint = *color;
    _group->Alpha = 0;
}

void ToastView::OnUpdate() {
    _age += clocks::UnscaledDelta();
    // With 2 seconds and a fade of 0.2, alpha is 0.5 at ages 0.1 and 1.9.
    _group->Alpha = Clamp01(std::min(_age, _seconds - _age) / _fadeSeconds);
    if (_age < _seconds) return;
    Destroy(Object());
    if (_onShown) std::exchange(_onShown, {})();
}
