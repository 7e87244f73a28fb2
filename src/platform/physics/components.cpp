/*
 * Implements the components that game code puts on objects: their settings fields, their shapes in
 * world terms, and their signing on and off. Colliders and rigid bodies register with the current
 * Simulation when enabled, walkable areas with a Roster in the AppState, which NearestWalkable
 * goes through. Each kind of collider gives only a local outline, which Collider turns into a
 * world volume for the bounds and the closest point.
 */
#include "platform/physics.h"

#include "platform/app_state.h"
#include "platform/physics/simulation.h"

using physics::Simulation;

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("Center", &Collider::Center).Add("IsTrigger", &Collider::IsTrigger).Add("IsSwept", &Collider::IsSwept);
}

Bounds Collider::WorldBounds() const {
    const physics::Volume shape = volume();
    return {shape.Center, shape.Extents()};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return volume().ClosestPoint(point);
}

void Collider::RestartSweep() {
    if (_proxy) _proxy->SweepStart = Object().ToWorld(Center);
}

void Collider::OnEnable() {
    Simulation::Current().Add(*this);
}

void Collider::OnDisable() {
    Simulation::Current().Remove(*this);
}

// Worked out afresh from the fields and the object's pose, so it needs no proxy and shows a move
// at once.
physics::Volume Collider::volume() const {
    const Outline local = outline();
    const Vec3 scale = Object().WorldScale();
    // A radius follows the largest scale across the core, and the tips stay where the scale along it puts them.
    const Vec3 across = glm::mix(scale, Vec3(0), glm::greaterThan(local.Core, Vec3(0)));
    const float radius = local.Radius * std::max({across.x, across.y, across.z});
    // A capsule of radius 0.5 and height 2 along y has the core (0, 0.5, 0). Scaled by (2, 3, 1),
    // its radius becomes 1 and its core (0, 2, 0), so the tip lies at 3, which is half the height
    // times 3.
    const Vec3 core = glm::max((local.Core + local.Radius) * scale - radius, 0.f);
    return {Object().ToWorld(Center), Object().Rotation(), core, radius};
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("Size", &BoxCollider::Size);
}

Collider::Outline BoxCollider::outline() const {
    return {.Core = glm::abs(Size) / 2.f};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Add("Radius", &SphereCollider::Radius);
}

Collider::Outline SphereCollider::outline() const {
    return {.Radius = std::abs(Radius)};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Add("Radius", &CapsuleCollider::Radius).Add("Height", &CapsuleCollider::Height);
    fields.Add("Along", &CapsuleCollider::Along);
}

Collider::Outline CapsuleCollider::outline() const {
    Outline capsule{.Radius = std::abs(Radius)};
    // A height below two radii leaves no core, so the capsule becomes a sphere.
    capsule.Core[static_cast<int>(Along)] = std::max(Height / 2 - capsule.Radius, 0.f);
    return capsule;
}

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("IsKinematic", &RigidBody::IsKinematic).Add("UseGravity", &RigidBody::UseGravity);
    fields.Add("Mass", &RigidBody::Mass).Add("Friction", &RigidBody::Friction);
    fields.Add("Bounciness", &RigidBody::Bounciness).Add("Drag", &RigidBody::Drag);
    fields.Add("AngularDrag", &RigidBody::AngularDrag).Add("AngularVelocity", &RigidBody::AngularVelocity);
    // AddImpulse divides by it.
    fields.Require([](const RigidBody& body) { return body.Mass > 0; }, "Mass must be above 0");
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!IsKinematic) Velocity += impulse / Mass;
}

void RigidBody::OnEnable() {
    Simulation::Current().Add(*this);
}

void RigidBody::OnDisable() {
    Velocity = AngularVelocity = Vec3(0);
    Simulation::Current().Remove(*this);
}

void WalkableArea::Describe(Fields<WalkableArea>& fields) {
    fields.Add("Size", &WalkableArea::Size);
}

Vec3 WalkableArea::ClosestPoint(Vec3 point) const {
    const Vec3 half = glm::abs(Vec3(Size.x, 0, Size.y)) / 2.f;
    // The half size in y is 0, which flattens the point onto the ground: with Size (4, 2), the
    // local point (3, 5, -0.5) becomes (2, 0, -0.5).
    return Object().ToWorld(glm::clamp(Object().ToLocal(point), -half, half));
}

void WalkableArea::OnEnable() {
    AppState<Roster<WalkableArea>>().Add(this);
}

void WalkableArea::OnDisable() {
    AppState<Roster<WalkableArea>>().Remove(this);
}

std::optional<Vec3> physics::NearestWalkable(Vec3 point, float reach) {
    std::optional<Vec3> nearest;
    AppState<Roster<WalkableArea>>().ForEach([&](const WalkableArea& area) {
        const Vec3 candidate = area.ClosestPoint(point);
        if (glm::distance(candidate, point) > reach) return;
        nearest = candidate;
        // The reach shrinks to the best so far, so a later area replaces it only when it is at
        // least as near.
        reach = glm::distance(candidate, point);
    });
    return nearest;
}
