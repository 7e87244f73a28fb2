/*
 * Loops a gleam over an image for as long as the component is enabled. OnCreate remembers the
 * image's shine width, the sequence built in OnEnable restores it for each sweep and sets it to 0
 * for the pause, and OnDisable ends the sequence. Without an image nothing runs.
 */
#include "common/behaviours/ui_shine_effect.h"

#include "platform/canvas/image.h"

void UIShineEffect::Describe(Fields<UIShineEffect>& fields) {
    fields.Add("duration", &UIShineEffect::duration)
        .Add("interval", &UIShineEffect::interval)
        .Add("delay", &UIShineEffect::delay);
}

void UIShineEffect::OnCreate() {
    _image = GetComponent<Image>();
    if (_image) _startWidth = _image->ShineWidth;
}

void UIShineEffect::OnEnable() {
    if (!_image) return;
    // Width 0 hides the gleam through the initial delay. This overwrites the image's own width,
    // which is why OnCreate has to read it beforehand.
    _image->ShineLocation = _image->ShineWidth = 0;
    const auto moveGleam = [this](float location) { _image->ShineLocation = location; };
    _sweeps = Sequence(this)
                  .Call([this] { _image->ShineWidth = _startWidth; })
                  .Append(tween::Value(this, 0.0f, 1, duration, moveGleam).Ease(Ease::InOutSine))
                  .Call([this] { _image->ShineWidth = 0; })
                  .Pause(interval)
                  .Loops(tween::kForever)
                  .Delay(delay);
}

void UIShineEffect::OnDisable() {
    _sweeps.Kill();
    if (_image) _image->ShineWidth = 0;
}
