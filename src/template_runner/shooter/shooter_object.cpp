/*
 * Moves a launched projectile in a straight line to an end point fixed at launch, and puts it back
 * into the pool there, or sooner if it touches a gate, a level end object or a collectable.
 * Destroy only deactivates the object, so the same one can be launched again.
 */
#include "template_runner/shooter/shooter_object.h"

#include "platform/clocks.h"
#include "template_runner/shooter/object_pooler.h"
#include "template_runner/tags.h"

namespace {

constexpr float kArrivalDistance = 0.1f;

}  // namespace

void ShooterObject::Launch(const SceneObject& createPoint, float speed, float range, float power) {
    _speed = speed;
    _power = power;
    _finalPosition = createPoint.Position() + createPoint.Forward() * range;
    IsShotted = true;
}

void ShooterObject::OnUpdate() {
    if (!IsShotted) return;
    const Vec3 way = _finalPosition - Object().Position();
    const float distance = glm::length(way);
    // Capped at the way that is left, so a long frame cannot overshoot: at speed 20, with a delta
    // of 0.1 and 1.5 to go, the step is 1.5 and not 2.
    const float step = std::min(_speed * clocks::Delta(), distance);
    Object().Move(Normalized(way) * step);
    if (distance - step < kArrivalDistance) Destroy();
}

void ShooterObject::Destroy() {
    IsShotted = IsTriggered = false;
    Object().SetActive(false);
    Object().SetParent(Pooler::Instance()->ShooterObjectPool()->Object());
    Object().SetPosition(Vec3(0));
}

void ShooterObjectCollision::OnTriggerEnter(Collider& other) {
    if (tags::Has(other, tags::kGate) || tags::Has(other, tags::kLevelEndObject) ||
        tags::Has(other, tags::kCollectable))
        Object().GetComponentInChildren<ShooterObject>()->Destroy();
}
