#pragma once

#include <unordered_map>

#include "platform/physics/proxy.h"
#include "platform/physics/settings.h"
#include "platform/roster.h"

namespace physics {

/// The running rigid bodies, and the carrying of their motion between the scene and the Dynamics.
class Bodies {
public:
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// The nearest object with a body, from `object` upwards; `object` when there is none.
    SceneObject& CarrierOf(SceneObject& object) const;
    bool AreAnyFree();
    void Step(const Proxies& proxies, const Settings& settings);

private:
    struct Entry {
        RigidBody* Body = nullptr;
        Solid::Build Wanted;
        std::unique_ptr<Solid> Simulated;
        Solid::Motion Written;
    };

    void gather(Proxy& proxy, const Settings& settings);
    void placeObstacle(Proxy& proxy, const Settings& settings);
    void readFromScene(Entry& entry, const Settings& settings);
    static void writeToScene(Entry& entry);

    Dynamics _dynamics;
    std::unordered_map<const SceneObject*, Entry> _entries;
    Roster<Entry> _inOrder;
};

}  // namespace physics
