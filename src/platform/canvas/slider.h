#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/rect.h"
#include "platform/event.h"

/// A value shown by a fill and a handle, each of which is optional and runs the length of its parent.
class Slider : public Component, public PointerHandler, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);
    void OnEnable() override { show(); }

    float Value() const { return _value; }
    /// Clamped to the range. Raises OnValueChanged when that changes the value.
    void SetValue(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    bool TakesClicks() const override { return Interactable; }
    bool TakesDrag(Vec2) const override { return Interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Event<float> OnValueChanged;
    bool Interactable = true;

private:
    int axis() const { return _direction == FillMode::FromBottom || _direction == FillMode::FromTop; }
    /// Between a share of the range and a share of the track, either way.
    float directed(float share) const;
    void show() const;

    Ref<Rect> _fill;
    Ref<Rect> _handle;
    FillMode _direction = FillMode::FromLeft;
    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
};
