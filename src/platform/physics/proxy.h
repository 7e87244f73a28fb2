#pragma once

#include "platform/physics.h"
#include "platform/physics/box_tree.h"
#include "platform/physics/dynamics.h"

namespace physics {

/// A collider from one switching on to the next switching off, as the simulation last saw it.
struct Proxy {
    /// Everything that decides what the collider touches.
    struct Reading {
        uint32_t Stamp = 0;
        int Layer = -1;
        bool IsTrigger = false;
        Vec3 Center{0};
        Collider::Outline Outline;

        bool operator==(const Reading&) const = default;
    };

    /// Null once the collider is switched off.
    Collider* Owner = nullptr;
    /// Rises in the order of switching on.
    uint64_t Id = 0;
    Reading Seen;
    Volume Shape;
    /// The object of the nearest RigidBody on or above the collider's, else the collider's own.
    Ref<SceneObject> Carrier;
    /// Its contacts have to be looked for again.
    bool HasChanged = true;

    std::optional<Vec3> SweepStart;
    /// The way that a swept collider came in this step.
    Vec3 Travel{0};

    BoxTree::Leaf Leaf = nullptr;
    /// What falling bodies bounce off; kept up only while there are some.
    std::unique_ptr<Solid> Obstacle;
    bool IsObstacleStale = true;
};

using Proxies = std::vector<std::unique_ptr<Proxy>>;

}  // namespace physics
