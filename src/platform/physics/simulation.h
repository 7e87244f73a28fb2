#pragma once

#include "platform/physics/bodies.h"
#include "platform/physics/contacts.h"

namespace physics {

/// The running colliders and bodies of the app.
class Simulation {
public:
    static Simulation& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    void MoveBodies();
    void ReportContacts();
    void StartSweeps();

    std::vector<RayHit> Raycast(Vec3 start, Vec3 travel, uint32_t layerMask) const;
    /// As things stood at the last step. Colliders on `asker` and on layers that it does not meet are passed over.
    const Collider* SolidAt(Vec3 point, const SceneObject& asker);

private:
    void readColliders();
    void read(Proxy& proxy);
    void place(Proxy& proxy);
    void rereadBelow(const RigidBody& body);

    Settings _settings = Settings::Load();
    Bodies _bodies;  // before the proxies, whose obstacles live in it
    BoxTree _tree;
    Proxies _proxies;
    Contacts _contacts;
    std::vector<Proxy*> _changed;
    std::vector<Ref<Collider>> _switchedOn;
    uint64_t _nextId = 0;
    bool _hasOrphans = false;
};

}  // namespace physics
