#pragma once

#include <optional>
#include <vector>

#include "platform/scene.h"

namespace physics {
class Simulation;
struct Proxy;
struct Volume;
}  // namespace physics

/// A box along the world's axes.
struct Bounds {
    Vec3 Center{0};
    Vec3 Extents{0};  // half sizes

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }
    Vec3 Size() const { return Extents * 2.f; }
    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    void Enclose(const Bounds& other) { *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max())); }
};

/// Any two running colliders whose layers meet (settings/physics) are told when they overlap, after each physics
/// step: as a trigger contact when either is a trigger, else as a collision. The running components of the collider's
/// object hear it, and so do those of the object with its RigidBody. Switching a collider off ends its contacts
/// without an exit.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    Vec3 Center{0};
    bool IsTrigger = false;
    /// For what is fast: it also meets whatever lay on its way since the last step, nearest first. The way starts
    /// where the collider stands at the end of the frame that switched it on.
    bool IsSwept = false;

    /// These two also answer for a collider that is switched off.
    Bounds WorldBounds() const;
    /// `point` itself when that is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    /// Call it after putting a running swept collider somewhere else, so that it meets nothing in between.
    void RestartSweep();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A box with these half sizes, grown by the radius, before the object's scale.
    struct Outline {
        Vec3 Core{0};
        float Radius = 0;

        bool operator==(const Outline&) const = default;
    };
    virtual Outline outline() const = 0;

private:
    friend class physics::Simulation;
    friend struct physics::Proxy;

    physics::Volume volume() const;

    physics::Proxy* _proxy = nullptr;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 Size{1};

private:
    Outline outline() const override;
};

/// It stays round: the object's largest scale counts.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius = 0.5f;

private:
    Outline outline() const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius = 0.5f;
    /// From tip to tip.
    float Height = 2;
    Axis Along = Axis::Y;

private:
    Outline outline() const override;
};
ENUM_NAMES(CapsuleCollider::Axis, X, Y, Z)

struct Collision {
    Ref<Collider> Other;
    Vec3 Point{0};
    /// Away from the other collider.
    Vec3 Normal{0};
};

/// Makes one thing of the colliders on and below its object. Unless it is kinematic, it falls and bounces off every
/// collider that is not a trigger.
class RigidBody : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    /// Moved only by game code.
    bool IsKinematic = false;
    bool UseGravity = true;
    float Mass = 1;
    float Friction = 0.6f;
    float Bounciness = 0;
    float Drag = 0;
    float AngularDrag = 0.05f;

    /// Both are in world terms, and are cleared when the body is switched off.
    Vec3 Velocity{0};
    Vec3 AngularVelocity{0};  // degrees a second

    /// A kinematic body ignores it.
    void AddImpulse(Vec3 impulse);

    void OnEnable() override;
    void OnDisable() override;
};

/// A flat rectangle of ground around its object, along the object's x and z.
class WalkableArea : public Component {
public:
    static void Describe(Fields<WalkableArea>& fields);

    Vec2 Size{1};

    Vec3 ClosestPoint(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
};

struct RayHit {
    Ref<Collider> Target;
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0;
};

namespace physics {

inline constexpr uint32_t kAllLayers = ~0u;

/// Every running collider on the way, triggers too, nearest first; not those that the ray starts in.
/// For `layerMask` see layers::Mask.
std::vector<RayHit> Raycast(Vec3 start, Vec3 direction, float length, uint32_t layerMask = kAllLayers);

/// The nearest point of any WalkableArea, if there is one within `reach`.
std::optional<Vec3> NearestWalkable(Vec3 point, float reach);

}  // namespace physics
