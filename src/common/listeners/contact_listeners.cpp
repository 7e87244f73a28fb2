/*
 * Checks the tag of the other object in a contact and, if it is listed, invokes the matching
 * signal. The listener passes itself as the first argument, so one handler can serve several
 * listeners and tell them apart.
 */
#include "common/listeners/contact_listeners.h"

#include "platform/physics.h"

void TaggedListener::Describe(Fields<TaggedListener>& fields) {
    fields.Add("_tags", &TaggedListener::_tags);
}

bool TaggedListener::hears(const SceneObject& other) const {
    // One matching tag is enough. With no tags listed nothing matches, and the listener stays
    // silent.
    return std::ranges::find(_tags, other.Tag()) != _tags.end();
}

void TriggerListener::OnParticleCollision(SceneObject& other) {
    if (hears(other)) OnParticleCollisionSignal.Invoke(*this, other);
}

void TriggerListener::raise(const Signal& signal, Collider& other) {
    if (hears(other.Object())) signal.Invoke(*this, other);
}

void CollisionListener::OnParticleCollision(SceneObject& other) {
    if (hears(other)) OnParticleCollisionSignal.Invoke(*this, other);
}

void CollisionListener::raise(const Signal& signal, const Collision& collision) {
    if (hears(collision.Other->Object())) signal.Invoke(*this, collision);
}
