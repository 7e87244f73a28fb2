#pragma once

#include "platform/component.h"
#include "platform/tween.h"

class Moveable;
class ParticleSystem;
class PlayerManager;
class SignalBus;

namespace Corvane {
class HapticManager;
}

/// Loses one health each time the template player runs into it. Shots do it no harm.
class Obstacle : public Component {
public:
    static void Describe(Fields<Obstacle>& fields);
    void Construct(Ref<SignalBus> signalBus) { _signalBus = signalBus; }

    void RemoveHealth();
    void ParticleHitPlay();
    void ScaleAnimation();
    void Destroy();

private:
    void OnFirstFrame() override;

    bool _canMove = false;
    int _obstacleHealth = 1;
    Ref<ParticleSystem> _hitParticle;  // optional
    Ref<Moveable> _moveable;           // optional

    Ref<SignalBus> _signalBus;
    Tween _scaleTween;
};

/// The trigger of the obstacle that content names.
class ObstacleInteraction : public Component {
public:
    static void Describe(Fields<ObstacleInteraction>& fields);
    void Construct(Ref<Corvane::HapticManager> hapticManager, Ref<PlayerManager> playerManager);

protected:
    Ref<Obstacle> _obstacle;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Corvane::HapticManager> _hapticManager;
    Ref<PlayerManager> _playerManager;
};

/// The trigger of the obstacle above it.
class ObstacleCollision : public ObstacleInteraction {
private:
    void OnFirstFrame() override;
};
