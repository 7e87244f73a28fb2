/*
 * Turns an object on each physics step until IsDisable is set, and can bring it back to rest. Init
 * chooses between the object's own axes and the world's, so a change of _worldPivot after the
 * first frame needs another Init.
 */
#include "common/behaviours/rotator.h"

#include "platform/clocks.h"
#include "platform/tween.h"

void Rotator::Describe(Fields<Rotator>& fields) {
    fields.Add("_xForceDirection", &Rotator::_xForceDirection)
        .Add("_yForceDirection", &Rotator::_yForceDirection)
        .Add("_zForceDirection", &Rotator::_zForceDirection)
        .Add("_speedMultiplier", &Rotator::_speedMultiplier)
        .Add("_worldPivot", &Rotator::_worldPivot)
        .Add("IsDisable", &Rotator::IsDisable);
}

void Rotator::OnPhysicsStep() {
    if (!IsDisable) Rotate();
}

void Rotator::Init() {
    if (_worldPivot) _spacePivot = Space::World;
}

// With 90 on y and a multiplier of 2 this is 180 degrees a second, scaled to one step. IsDisable
// is not checked here, so a direct call still turns the object.
void Rotator::Rotate() {
    const Vec3 speed = Vec3(_xForceDirection, _yForceDirection, _zForceDirection) * _speedMultiplier;
    Object().Rotate(speed * clocks::kPhysicsStep, _spacePivot);
}

void Rotator::Destroy() {
    constexpr float kSettleSeconds = 0.15f;
    // Set before the tween starts, or the physics steps would keep turning the object against it.
    IsDisable = true;
    tween::Rotate(Object(), Vec3(0), kSettleSeconds).Ease(Ease::Linear).TiedTo(this).OnComplete([this] {
        DestroyComponent(this);
    });
}
