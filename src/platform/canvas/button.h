#pragma once

#include "platform/canvas/pointer.h"
#include "platform/canvas/style.h"
#include "platform/event.h"

/// Sinking and greying are only drawn: the object's transform and colours stay free for game code.
class Button : public Styler, public PointerHandler {
public:
    static void Describe(Fields<Button>& fields);

    void Restyle(Style& style) const override;
    void OnDisable() override { _isPressed = false; }
    void OnPointerDown(const PointerEvent&) override { _isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }
    void OnPointerClick(const PointerEvent&) override { OnClick.Invoke(); }
    bool TakesClicks() const override { return Interactable; }

    Event<> OnClick;
    bool Interactable = true;

private:
    float _sink = 6;
    float _pressedScale = 0.96f;
    bool _greys = true;
    bool _isPressed = false;
};
