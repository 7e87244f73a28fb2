/*
 * Turns the physics callbacks of a component into events that other code can subscribe to. Both
 * listeners take their tag list and tag test from a common base. Enter, exit and stay share a
 * private helper that is handed the signal to invoke, while particle hits have an event of their
 * own because they bring a scene object.
 */
#pragma once

#include "platform/event.h"
#include "platform/scene.h"

/// Base of the listeners: they pass on only contacts with objects that have one of their tags.
class TaggedListener : public Component {
public:
    static void Describe(Fields<TaggedListener>& fields);

protected:
    bool hears(const SceneObject& other) const;

private:
    // Private, so the derived listeners can filter only through hears.
    std::vector<std::string> _tags;
};

// Handlers get the other collider, and the tag is read from that collider's object.
class TriggerListener : public TaggedListener {
public:
    void OnTriggerEnter(Collider& other) override { raise(OnTriggerEnterSignal, other); }
    void OnTriggerExit(Collider& other) override { raise(OnTriggerExitSignal, other); }
    void OnTriggerStay(Collider& other) override { raise(OnTriggerStaySignal, other); }
    void OnParticleCollision(SceneObject& other) override;

    using Signal = Event<TriggerListener&, Collider&>;
    Signal OnTriggerEnterSignal, OnTriggerExitSignal, OnTriggerStaySignal;
    Event<TriggerListener&, SceneObject&> OnParticleCollisionSignal;

private:
    // The tag test sits here once, so a new kind of contact should go through this too.
    void raise(const Signal& signal, Collider& other);
};

// Handlers get the whole Collision, and the tag tested belongs to the object of its Other
// collider.
class CollisionListener : public TaggedListener {
public:
    void OnCollisionEnter(const Collision& collision) override { raise(OnCollisionEnterSignal, collision); }
    void OnCollisionExit(const Collision& collision) override { raise(OnCollisionExitSignal, collision); }
    void OnCollisionStay(const Collision& collision) override { raise(OnCollisionStaySignal, collision); }
    void OnParticleCollision(SceneObject& other) override;

    using Signal = Event<CollisionListener&, const Collision&>;
    Signal OnCollisionEnterSignal, OnCollisionExitSignal, OnCollisionStaySignal;
    Event<CollisionListener&, SceneObject&> OnParticleCollisionSignal;

private:
    void raise(const Signal& signal, const Collision& collision);
};
