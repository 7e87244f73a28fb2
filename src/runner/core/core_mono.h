#pragma once

#include <optional>

#include "platform/physics.h"
#include "runner/core/core_obj.h"

namespace quelbo::runner {

class CoreMono;
class Particles;

enum class ContactType {
    TRIGGER_ENTER,
    TRIGGER_STAY,
    TRIGGER_EXIT,
    COLLISION_ENTER,
    COLLISION_STAY,
    COLLISION_EXIT,
    RAY
};
ENUM_NAMES(ContactType, TRIGGER_ENTER, TRIGGER_STAY, TRIGGER_EXIT, COLLISION_ENTER, COLLISION_STAY, COLLISION_EXIT, RAY)

struct ContactInfo {
    Ref<CoreMono> Dispatcher;
    ContactType Type = ContactType::TRIGGER_ENTER;
    Ref<Collider> Other;
    /// Not set for a trigger.
    std::optional<Collision> collision;
};

struct ContactEvent {
    ContactInfo info;
};

/// A runner object that has contacts, and can broadcast them as ContactEvent.
class CoreMono : public CoreObj {
public:
    static void Describe(Fields<CoreMono>& fields);
    void Construct();

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// A CoreMonoCollider that has this object as its target was entered or left.
    virtual void OnTriggerEnterChild(Collider&) {}
    virtual void OnTriggerExitChild(Collider&) {}

    /// Particles::Play, and false for an object without particles.
    bool PlayParticle(std::string_view id, float delay = 0, float autoHide = -1);

    /// The object's own list, if it has one.
    Ref<Particles> particles;
    bool EnableDispatchColliderSignal = false;

private:
    void dispatch(ContactType type, const Ref<Collider>& other, std::optional<Collision> collision = {});
};

/// On a child collider of a larger object, which it tells of its triggers.
class CoreMonoCollider : public CoreMono {
public:
    static void Describe(Fields<CoreMonoCollider>& fields);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<CoreMono> Target;
};

}  // namespace quelbo::runner
