/*
 * Lets objects that move in physics steps be shown between two steps. From BeginStep to EndStep,
 * an object's first change saves its old pose, which EndStep turns into a shift and a turn. Show
 * moves the objects back by part of these and Hide returns them, so a Hide must follow before the
 * next Show, which would otherwise take the shown pose for the true one.
 */
#include "platform/core/step_motion.h"

namespace {

// A longer way in one step is a jump to another place, with nothing to show in between.
constexpr float kLongestSmoothedShift = 2;

}  // namespace

void StepMotion::BeginStep() {
    _movements.clear();
    // The new number makes the _movedInStep marks of the last step stale, so an object's first
    // change is recorded again.
    ++_step;
    _recording = this;
}

void StepMotion::EndStep() {
    _recording = nullptr;
    for (Movement& movement : _movements) {
        movement.Shift = movement.Object->LocalPosition() - movement.TruePosition;
        movement.Turn = movement.Object->LocalRotation() * glm::conjugate(movement.TrueRotation);
    }
    std::erase_if(_movements,
                  [](const Movement& movement) { return glm::length(movement.Shift) > kLongestSmoothedShift; });
}

void StepMotion::Show(float stepFraction) {
    forgetDisplaced();
    // At a stepFraction of 0.25, ahead is 0.75, so an object that went from 0 to 1 is shown at
    // 0.25.
    const float ahead = 1 - stepFraction;
    for (Movement& movement : _movements) {
        SceneObject& object = *movement.Object;
        movement.TruePosition = object.LocalPosition();
        movement.TrueRotation = object.LocalRotation();
        movement.ShownPosition = movement.TruePosition - movement.Shift * ahead;
        movement.ShownRotation = glm::slerp(Quat(), glm::conjugate(movement.Turn), ahead) * movement.TrueRotation;
        object.SetLocalPosition(movement.ShownPosition);
        object.SetLocalRotation(movement.ShownRotation);
    }
}

// What a late update did to a shown object is kept on top of its true pose.
void StepMotion::Hide() {
    for (const Movement& movement : _movements) {
        SceneObject* object = movement.Object.Get();
        if (!object || object->_parent != movement.Parent) continue;
        object->SetLocalPosition(movement.TruePosition + (object->LocalPosition() - movement.ShownPosition));
        if (object->LocalRotation() == movement.ShownRotation) object->SetLocalRotation(movement.TrueRotation);
    }
}

void StepMotion::record(SceneObject& object) {
    object._movedInStep = _step;
    _movements.push_back({.Object = object,
                          .Parent = object._parent,
                          .TruePosition = object._position,
                          .TrueRotation = object._rotation});
}

// Shift and Turn are local to the parent of that time, so they mean nothing under another one.
void StepMotion::forgetDisplaced() {
    std::erase_if(_movements, [](const Movement& movement) {
        return !movement.Object || !movement.Object->IsActiveInHierarchy() ||
               movement.Object->_parent != movement.Parent;
    });
}
