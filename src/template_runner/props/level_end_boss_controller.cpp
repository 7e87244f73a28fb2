/*
 * Keeps a boss's health, shows it on a label and fails the run when the player touches the boss.
 * Damage comes in through Hit and contact through the trigger listener, two paths that don't
 * depend on each other. The first fill and each hit both go through setHP, so the label and the
 * number stay in step.
 */
#include "template_runner/props/level_end_boss_controller.h"

#include "common/extensions/value_extensions.h"
#include "common/listeners/contact_listeners.h"
#include "common/signals/mission_signals.h"
#include "framework/flow/game_manager.h"
#include "framework/sound/haptic_manager.h"
#include "live/calendar/calendar_game_manager.h"
#include "platform/animator.h"
#include "platform/canvas/label.h"
#include "platform/particles.h"
#include "platform/signal_bus.h"
#include "template_runner/player/player_manager.h"
#include "template_runner/tags.h"

void LevelEndBossController::Describe(Fields<LevelEndBossController>& fields) {
    fields.Add("_totalHit", &LevelEndBossController::_totalHit)
        .Add("_animator", &LevelEndBossController::_animator)
        .Add("_hitParticle", &LevelEndBossController::_hitParticle)
        .Add("_triggerListener", &LevelEndBossController::_triggerListener)
        .Add("_hpText", &LevelEndBossController::_hpText)
        .Require([](const LevelEndBossController& boss) { return boss._totalHit >= 0; },
                 "_totalHit must not be negative");
}

void LevelEndBossController::Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager,
                                       Ref<Corvane::HapticManager> hapticManager, Ref<PlayerManager> playerManager,
                                       Optional<CalendarGameManager> calendarGameManager) {
    _signalBus = signalBus;
    _gameManager = gameManager;
    _hapticManager = hapticManager;
    _playerManager = playerManager;
    _calendarGameManager = calendarGameManager;
}

void LevelEndBossController::OnCreate() {
    _triggerListener->OnTriggerEnterSignal.Add(this, &LevelEndBossController::onContact);
}

void LevelEndBossController::onContact(TriggerListener& listener, Collider& other) {
    if (!tags::Has(other, tags::kPlayer)) return;
    _hapticManager->Vibrate(HapticType::Light);
    _playerManager->Player()->ChangeState(PlayerStates::Obstacle);
    // One contact is enough: without this, a second entry would fail the run again.
    listener.OnTriggerEnterSignal.Remove(this);
    // With a calendar game the failure goes to it alone, and the early return keeps GameFailed
    // from running as well.
    if (_calendarGameManager) return _calendarGameManager->HardFail();
    _gameManager->GameFailed();
}

void LevelEndBossController::Hit(float power, Vec3 position) {
    _animator->SetTrigger("HitReaction");
    if (_hitParticle) {
        _hitParticle->Object().SetPosition(position);
        _hitParticle->Play();
    }
    // Power is rounded before it is taken off, so 2.6 counts as 3. A power that rounds to 0 still
    // plays the reaction but costs no health.
    setHP(_currentHP - FloatExtension::RoundToInt(power));
    if (_currentHP < 1) _signalBus->Fire<BossKilledSignal>();
}

void LevelEndBossController::setHP(int hp) {
    // With 2 left, a hit of 5 gives 0 and not -3. The clamp is only defined while _totalHit isn't
    // below 0, which is why Describe requires that.
    _currentHP = std::clamp(hp, 0, _totalHit);
    _hpText->SetText(std::to_string(_currentHP));
}
