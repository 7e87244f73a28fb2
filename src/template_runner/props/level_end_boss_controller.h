#pragma once

#include "platform/component.h"

class Animator;
class CalendarGameManager;
class Label;
class ParticleSystem;
class PlayerManager;
class SignalBus;
class TriggerListener;

namespace Corvane {
class GameManager;
class HapticManager;
}  // namespace Corvane

/// Stands in the way until its health is shot away. Meeting it ends the run.
class LevelEndBossController : public Component {
public:
    static void Describe(Fields<LevelEndBossController>& fields);
    /// In a scene without a calendar, meeting it fails the level.
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager,
                   Ref<Corvane::HapticManager> hapticManager, Ref<PlayerManager> playerManager,
                   Optional<CalendarGameManager> calendarGameManager);

    void Hit(float power, Vec3 position);
    int CurrentHP() const { return _currentHP; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { setHP(_totalHit); }
    void onContact(TriggerListener& listener, Collider& other);
    void setHP(int hp);

    int _totalHit = 0;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _hitParticle;
    Ref<TriggerListener> _triggerListener;
    Ref<Label> _hpText;

    Ref<SignalBus> _signalBus;
    Ref<Corvane::GameManager> _gameManager;
    Ref<Corvane::HapticManager> _hapticManager;
    Ref<PlayerManager> _playerManager;
    Ref<CalendarGameManager> _calendarGameManager;
    int _currentHP = 0;
};
