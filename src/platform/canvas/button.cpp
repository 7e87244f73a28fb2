/*
 * Changes how a button is drawn from its state: grey when it is not interactable, sunk and shrunk
 * while pressed.
 */
#include "platform/canvas/button.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/canvas/rect.h"
#include "platform/scene.h"

void Button::Describe(Fields<Button>& fields) {
    fields.Add("on_click", &Button::OnClick)
        .Add("interactable", &Button::Interactable)
        .Add("greys", &Button::_greys)
        .Add("sink", &Button::_sink)
        .Add("pressed_scale", &Button::_pressedScale);
}

void Button::Restyle(Style& style) const {
    if (!Interactable && _greys) style.Grey = 1;
    if (!Interactable || !_isPressed) return;

    const Ref<Rect> rect = GetComponent<Rect>();
    const Vec3 center = Object().ToWorld({rect ? rect->LocalArea().Center() : Vec2(0), 0});
    // Read from the right: the centre moves to the origin, the scale applies, and the centre
    // returns lowered by _sink. Without the first move the button would shrink towards the world's
    // origin.
    const Mat4 sunk = glm::translate(Compose(center - kUp * _sink, Quat(1, 0, 0, 0), Vec3(_pressedScale)), -center);
    style.Nudge = style.Nudge.value_or(Mat4(1)) * sunk;
}
