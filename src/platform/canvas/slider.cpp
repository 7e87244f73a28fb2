/*
 * Turns a pointer position or a number into a value within the range, and that value into anchors
 * or a fill amount. A drag ends in SetValue, the one place that raises the event. What is on
 * screen is derived from the value by show() and is not read back.
 */
#include "platform/canvas/slider.h"

#include "platform/canvas/root.h"
#include "platform/scene.h"

namespace {

// Takes its ends in either order and leaves the other axis as it was.
void span(Rect& rect, int axis, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    min[axis] = std::min(from, to);
    max[axis] = std::max(from, to);
    rect.SetAnchors(min, max);
}

}  // namespace

void Slider::Describe(Fields<Slider>& fields) {
    fields.Add("fill", &Slider::_fill)
        .AddOptional("handle", &Slider::_handle)
        .Add("direction", &Slider::_direction)
        .Add("value", &Slider::_value)
        .Add("min", &Slider::_min)
        .Add("max", &Slider::_max)
        .Add("whole_numbers", &Slider::_wholeNumbers)
        .Add("interactable", &Slider::Interactable)
        .Add("on_value_changed", &Slider::OnValueChanged)
        .Require([](const Slider& slider) { return slider._min <= slider._max; }, "min is above max");
}

void Slider::SetValue(float value) {
    // A NaN would pass through std::clamp and, as it never equals itself, count as a change on
    // each call.
    if (std::isnan(value)) value = _min;
    value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
    if (std::exchange(_value, value) == value) return;
    show();
    OnValueChanged.Invoke(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    // SetValue returns early when the value still fits, yet its share has moved: 5 is half of 0 to
    // 10 but a quarter of 0 to 20. Hence the show() that follows.
    SetValue(_value);
    show();
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<Rect> part = _handle ? _handle : _fill;
    if (!Interactable || !part) return;
    const Ref<Rect> track = part->Object().Parent()->GetComponentInParent<Rect>();
    const Vec2 point = track->Object().ToLocal(canvas::FromScreen(Object(), event.Position));
    const Vec2 share = (point - track->LocalArea().Min) / track->Size();
    SetValue(Lerp(_min, _max, directed(Clamp01(share[axis()]))));
}

float Slider::directed(float share) const {
    return _direction == FillMode::FromRight || _direction == FillMode::FromTop ? 1 - share : share;
}

void Slider::show() const {
    // An empty range would divide by zero, so it shows as 0.
    const float share = _max > _min ? Clamp01((_value - _min) / (_max - _min)) : 0;
    if (_handle) span(*_handle, axis(), directed(share), directed(share));
    if (!_fill) return;
    const Ref<Image> image = _fill->GetComponent<Image>();
    if (image && image->Fill != FillMode::None) {
        image->SetFillAmount(share);
    } else {
        // From the right, a share of 0.3 spans 1 to 0.7, which span() puts in order.
        span(*_fill, axis(), directed(0), directed(share));
    }
}
