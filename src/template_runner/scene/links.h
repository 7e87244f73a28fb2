#pragma once

#include "platform/component.h"

class Animator;
class Collectable;
class Label;
class ParticleSystem;

namespace Corvane {
class EvolveManager;
}

// The template runner's parts leave it to a scene what shots and pickups do. These are the template scene's answers.

/// Shots raise the number of the gate beside it.
class GateShots : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Shots hurt the boss beside it, which goes when its health has.
class BossShots : public Component {
public:
    static void Describe(Fields<BossShots>& fields);

private:
    void OnTriggerEnter(Collider& other) override;

    /// From the boss's feet to where hits show.
    Vec3 _hitOffset{0};
    Ref<ParticleSystem> _defeatParticle;
};

/// Shows the hits on the collectable beside it, and turns them into experience for this run when it is collected.
class CollectablePrize : public Component {
public:
    static void Describe(Fields<CollectablePrize>& fields);
    void Construct(Ref<Corvane::EvolveManager> evolveManager) { _evolveManager = evolveManager; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void onCollected(Collectable& collectable);

    float _expPerHit = 0;
    Ref<Label> _countText;
    Ref<ParticleSystem> _hitParticle;

    Ref<Corvane::EvolveManager> _evolveManager;
};

/// Keeps a skin, which has an animator of its own, in step with the template player's.
class SkinGait : public Component {
public:
    static void Describe(Fields<SkinGait>& fields);

private:
    void OnUpdate() override;

    Ref<Animator> _leader;
};
