/*
 * Wraps Bullet: Dynamics owns the world, and each Solid owns one rigid body in it, put together
 * from boxes, capsules and spheres. Callers deal in degrees and in poses about the object's
 * origin, while Bullet works in radians and about the centre of mass, so CurrentMotion and
 * SetMotion convert between them. Resembles tells whether a solid can be kept for a newly wanted
 * build. A Solid uses its Dynamics even while being destroyed, so the Dynamics must outlive it.
 */
#include "platform/physics/dynamics.h"

#include <algorithm>
#include <optional>

#include <btBulletDynamicsCommon.h>

namespace physics {
namespace {

constexpr float kRounding = 2e-3f;
constexpr float kThinnest = 1e-3f;
constexpr int kPooledContacts = 256;

btVector3 toBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform toBullet(glm::vec3 at, glm::quat turn) {
    return btTransform({turn.x, turn.y, turn.z, turn.w}, toBullet(at));
}

glm::vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

std::unique_ptr<btCollisionShape> shapeOf(const Volume& volume) {
    if (volume.Radius <= 0) return std::make_unique<btBoxShape>(toBullet(glm::max(volume.Core, kThinnest)));
    // Bullet measures a capsule's height between the centres of its two caps, without the radius,
    // which is just twice the core.
    if (volume.Core.x > 0) return std::make_unique<btCapsuleShapeX>(volume.Radius, 2 * volume.Core.x);
    if (volume.Core.y > 0) return std::make_unique<btCapsuleShape>(volume.Radius, 2 * volume.Core.y);
    if (volume.Core.z > 0) return std::make_unique<btCapsuleShapeZ>(volume.Radius, 2 * volume.Core.z);
    return std::make_unique<btSphereShape>(volume.Radius);
}

bool resemble(const Volume& a, const Volume& b) {
    return glm::distance(a.Center, b.Center) < kRounding && glm::distance(a.Core, b.Core) < kRounding &&
           std::abs(a.Radius - b.Radius) < kRounding && std::abs(glm::dot(a.Rotation, b.Rotation)) > 1 - 1e-5f;
}

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return pools;
}

/// Bullet takes the share of speed lost in a second.
float dampingOf(float drag) {
    // A drag of 1 gives 0.63, so 0.37 of the speed is left after a second; no drag gives 0.
    return 1 - std::exp(-drag);
}

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

}  // namespace

struct Dynamics::Workings {
    btDefaultCollisionConfiguration Configuration{smallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    // Declared last, so that it is destroyed before the parts it points to.
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

Dynamics::Dynamics() : _workings(std::make_unique<Workings>()) {
    // Bullet then refreshes only the boxes of active bodies in a step, so SetMotion has to refresh
    // the one it moves.
    _workings->World.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() = default;

void Dynamics::Step(float seconds) {
    // With 0 substeps Bullet takes one step of exactly this length and carries no time over to the
    // next call.
    _workings->World.stepSimulation(seconds, 0);
}

bool Solid::Build::Resembles(const Build& other) const {
    const auto numbers = [](const Build& b) {
        return std::tie(b.Mass, b.Friction, b.Bounciness, b.Drag, b.AngularDrag, b.Gravity, b.LayerBit, b.LayersMet);
    };
    // The numbers must match exactly, so a new mass or gravity means a new solid. Pieces may
    // differ by rounding but must keep their order.
    return numbers(*this) == numbers(other) && std::ranges::equal(Pieces, other.Pieces, resemble);
}

struct Solid::Workings {
    std::vector<std::unique_ptr<btCollisionShape>> Pieces;
    btCompoundShape Shape{false};
    std::optional<btRigidBody> Body;
};

Solid::Solid(Dynamics& dynamics, Build build, const Motion& motion)
    : _dynamics(dynamics), _build(std::move(build)), _workings(std::make_unique<Workings>()) {
    // Bullet takes the shape's origin as the centre of mass, so the pieces are shifted by the
    // plain average of their centres: those at x = 0 and 4 go to -2 and 2.
    for (const Volume& piece : _build.Pieces) _centerOfMass += piece.Center / float(_build.Pieces.size());
    for (const Volume& piece : _build.Pieces) {
        _workings->Pieces.push_back(shapeOf(piece));
        _workings->Shape.addChildShape(toBullet(piece.Center - _centerOfMass, piece.Rotation),
                                       _workings->Pieces.back().get());
    }

    btRigidBody::btRigidBodyConstructionInfo info(_build.Mass, nullptr, &_workings->Shape, {1, 1, 1});
    if (!_build.Pieces.empty()) _workings->Shape.calculateLocalInertia(_build.Mass, info.m_localInertia);
    info.m_friction = _build.Friction;
    info.m_restitution = _build.Bounciness;
    info.m_linearDamping = dampingOf(_build.Drag);
    info.m_angularDamping = dampingOf(_build.AngularDrag);
    info.m_linearSleepingThreshold = 0.05f;
    info.m_angularSleepingThreshold = 0.1f;
    info.m_startWorldTransform = toBullet(motion.Position + motion.Rotation * _centerOfMass, motion.Rotation);

    btRigidBody& body = _workings->Body.emplace(info);
    _dynamics._workings->World.addRigidBody(&body, int(_build.LayerBit), int(_build.LayersMet));
    // This has to follow addRigidBody, which gives the body the world's gravity.
    body.setGravity(toBullet(_build.Gravity));
    SetMotion(motion);
}

Solid::~Solid() {
    // Done while the body still has its box in the broadphase. Sleepers that leaned on it would
    // otherwise stay hanging.
    wakeNeighbours();
    _dynamics._workings->World.removeRigidBody(&*_workings->Body);
}

bool Solid::IsAsleep() const {
    return !_workings->Body->isActive();
}

Solid::Motion Solid::CurrentMotion() const {
    const btRigidBody& body = *_workings->Body;
    const btQuaternion turn = body.getOrientation();
    const glm::quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
    return {fromBullet(body.getCenterOfMassPosition()) - rotation * _centerOfMass, rotation,
            fromBullet(body.getLinearVelocity()), glm::degrees(fromBullet(body.getAngularVelocity()))};
}

void Solid::SetMotion(const Motion& motion) {
    btRigidBody& body = *_workings->Body;
    // Once for what rested against the old place, and again below, after the box is refreshed, for
    // what is at the new one.
    wakeNeighbours();
    body.setCenterOfMassTransform(toBullet(motion.Position + motion.Rotation * _centerOfMass, motion.Rotation));
    body.setLinearVelocity(toBullet(motion.Velocity));
    body.setAngularVelocity(toBullet(glm::radians(motion.AngularVelocity)));
    _dynamics._workings->World.updateSingleAabb(&body);
    wakeNeighbours();
}

void Solid::wakeNeighbours() {
    const btBroadphaseProxy& box = *_workings->Body->getBroadphaseHandle();
    Waker waker;
    // The body's own box is among those found, so it wakes as well.
    _dynamics._workings->Broadphase.aabbTest(box.m_aabbMin, box.m_aabbMax, waker);
}

}  // namespace physics
