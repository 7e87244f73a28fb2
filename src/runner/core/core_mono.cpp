/*
 * Turns collision and trigger callbacks into ContactEvent signals. The callbacks end in dispatch,
 * which fires only when the object's flag is on and it has a bus. A subclass that overrides a
 * callback must call the base version if the contact is still to be broadcast.
 */
#include "runner/core/core_mono.h"

#include "runner/effects/particles.h"

namespace quelbo::runner {

void CoreMono::Describe(Fields<CoreMono>& fields) {
    fields.Add("EnableDispatchColliderSignal", &CoreMono::EnableDispatchColliderSignal);
}

void CoreMono::Construct() {
    particles = GetComponent<Particles>();
}

void CoreMono::OnCollisionEnter(const Collision& collision) {
    dispatch(ContactType::COLLISION_ENTER, collision.Other, collision);
}

void CoreMono::OnCollisionExit(const Collision& collision) {
    dispatch(ContactType::COLLISION_EXIT, collision.Other, collision);
}

void CoreMono::OnTriggerEnter(Collider& other) {
    dispatch(ContactType::TRIGGER_ENTER, other);
}

void CoreMono::OnTriggerExit(Collider& other) {
    dispatch(ContactType::TRIGGER_EXIT, other);
}

bool CoreMono::PlayParticle(std::string_view id, float delay, float autoHide) {
    return particles && particles->Play(id, delay, autoHide);
}

void CoreMono::dispatch(ContactType type, const Ref<Collider>& other, std::optional<Collision> collision) {
    if (EnableDispatchColliderSignal && signal) signal->Fire(ContactEvent{{this, type, other, std::move(collision)}});
}

void CoreMonoCollider::Describe(Fields<CoreMonoCollider>& fields) {
    fields.Add("Target", &CoreMonoCollider::Target);
}

void CoreMonoCollider::OnTriggerEnter(Collider& other) {
    // The broadcast goes out before the target is told, and it names this child as the dispatcher,
    // not the target.
    CoreMono::OnTriggerEnter(other);
    if (Target) Target->OnTriggerEnterChild(other);
}

void CoreMonoCollider::OnTriggerExit(Collider& other) {
    CoreMono::OnTriggerExit(other);
    if (Target) Target->OnTriggerExitChild(other);
}

}  // namespace quelbo::runner
