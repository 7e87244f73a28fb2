/*
 * Carries motion between scene objects and simulated solids, once per physics step. Each
 * collider's proxy either adds its shape to the build of the free body that carries it or gets a
 * solid of its own as an obstacle; triggers get neither. Solids are then made or moved from the
 * scene's values, the dynamics advance, and the results go back. A solid is kept while its build
 * resembles the wanted one.
 */
#include "platform/physics/bodies.h"

#include "platform/clocks.h"

namespace physics {
namespace {

/// Less than this is rounding on the way through the object's parents, not a move by game code.
bool isSameMotion(const Solid::Motion& a, const Solid::Motion& b) {
    // The dot product is the cosine of half the angle between the two, so about half a degree
    // passes. The sign is dropped because q and -q are the same rotation.
    return glm::distance(a.Position, b.Position) < 1e-3f && std::abs(glm::dot(a.Rotation, b.Rotation)) > 1 - 1e-5f &&
           a.Velocity == b.Velocity && a.AngularVelocity == b.AngularVelocity;
}

void addPiece(Solid::Build& build, const Volume& piece, int layer, const Settings& settings) {
    build.Pieces.push_back(piece);
    // Pieces on layers 0 and 3 give 1 | 8 = 9, so one solid stands on several layers and meets
    // whatever any of them meets.
    build.LayerBit |= 1u << layer;
    build.LayersMet |= settings.LayersMet[layer];
}

}  // namespace

void Bodies::Add(RigidBody& body) {
    const auto [place, isNew] = _entries.try_emplace(&body.Object(), Entry{.Body = &body});
    if (!isNew) throw std::logic_error("an object can have only one RigidBody");
    _inOrder.Add(&place->second);
}

void Bodies::Remove(RigidBody& body) {
    const auto place = _entries.find(&body.Object());
    // A second body that Add refused finds the first one's entry here and must leave it alone.
    if (place == _entries.end() || place->second.Body != &body) return;
    _inOrder.Remove(&place->second);
    _entries.erase(place);
}

SceneObject& Bodies::CarrierOf(SceneObject& object) const {
    if (_entries.empty()) return object;
    for (SceneObject* above = &object; above; above = above->Parent().Get()) {
        if (_entries.contains(above)) return *above;
    }
    return object;
}

bool Bodies::AreAnyFree() {
    bool areAnyFree = false;
    // A body that has just turned kinematic still counts while it has a solid, since it takes one
    // more step to drop that.
    _inOrder.ForEach([&](const Entry& entry) { areAnyFree |= !entry.Body->IsKinematic || entry.Simulated; });
    return areAnyFree;
}

void Bodies::Step(const Proxies& proxies, const Settings& settings) {
    _inOrder.ForEach([](Entry& entry) { entry.Wanted = {}; });
    for (const auto& proxy : proxies) gather(*proxy, settings);
    _inOrder.ForEach([&](Entry& entry) { readFromScene(entry, settings); });
    _dynamics.Step(clocks::kPhysicsStep);
    _inOrder.ForEach(writeToScene);
}

void Bodies::gather(Proxy& proxy, const Settings& settings) {
    if (proxy.Seen.IsTrigger) return proxy.Obstacle.reset();

    const auto carrier = _entries.find(proxy.Carrier.Get());
    if (carrier == _entries.end() || carrier->second.Body->IsKinematic) return placeObstacle(proxy, settings);

    proxy.Obstacle.reset();
    const Quat undo = glm::conjugate(proxy.Carrier->Rotation());
    Volume piece = proxy.Shape;
    // A carrier at x = 5 without rotation and a shape at x = 6 give a piece at x = 1. The scale is
    // already in the shape.
    piece.Center = undo * (piece.Center - proxy.Carrier->Position());
    piece.Rotation = undo * piece.Rotation;
    addPiece(carrier->second.Wanted, piece, proxy.Seen.Layer, settings);
}

void Bodies::placeObstacle(Proxy& proxy, const Settings& settings) {
    if (!std::exchange(proxy.IsObstacleStale, false) && proxy.Obstacle) return;

    // The two sides' values are multiplied, so these leave it to the body how it slides and bounces.
    Solid::Build build{.Friction = 1, .Bounciness = 1};
    addPiece(build, {.Core = proxy.Shape.Core, .Radius = proxy.Shape.Radius}, proxy.Seen.Layer, settings);
    const Solid::Motion pose{proxy.Shape.Center, proxy.Shape.Rotation};
    if (!proxy.Obstacle || !proxy.Obstacle->BuiltFrom().Resembles(build)) {
        proxy.Obstacle = std::make_unique<Solid>(_dynamics, std::move(build), pose);
    } else if (!isSameMotion(proxy.Obstacle->CurrentMotion(), pose)) {
        proxy.Obstacle->SetMotion(pose);
    }
}

void Bodies::readFromScene(Entry& entry, const Settings& settings) {
    const RigidBody& body = *entry.Body;
    if (body.IsKinematic) return entry.Simulated.reset();

    Solid::Build& build = entry.Wanted;
    build.Mass = body.Mass;
    build.Friction = body.Friction;
    build.Bounciness = body.Bounciness;
    build.Drag = body.Drag;
    build.AngularDrag = body.AngularDrag;
    build.Gravity = body.UseGravity ? settings.Gravity : Vec3(0);

    const Solid::Motion motion{body.Object().Position(), body.Object().Rotation(), body.Velocity, body.AngularVelocity};
    if (!entry.Simulated || !entry.Simulated->BuiltFrom().Resembles(build)) {
        entry.Simulated = std::make_unique<Solid>(_dynamics, std::move(build), motion);
    } else if (!isSameMotion(entry.Written, motion)) {
        // The comparison is with what was last written, so a change by game code, such as
        // AddImpulse, reaches the solid, while the simulation's own results do not.
        entry.Simulated->SetMotion(motion);
    }
}

void Bodies::writeToScene(Entry& entry) {
    if (!entry.Simulated) return;
    entry.Written = entry.Simulated->CurrentMotion();
    entry.Body->Velocity = entry.Written.Velocity;
    entry.Body->AngularVelocity = entry.Written.AngularVelocity;
    // Velocities are written either way, the pose only while awake, so a resting object is not
    // moved each step.
    if (entry.Simulated->IsAsleep()) return;
    entry.Body->Object().SetPosition(entry.Written.Position);
    entry.Body->Object().SetRotation(entry.Written.Rotation);
}

}  // namespace physics
