/*
 * Turns the player's collisions into damage, and shots into no more than a particle burst. The
 * trigger components sort what touched them by tag and report to one Obstacle, either named in
 * content or found among the parents. The Obstacle signals the hit, counts its health down and
 * removes itself when none is left.
 */
#include "template_runner/props/obstacle.h"

#include "common/signals/template_runner_signals.h"
#include "framework/sound/haptic_manager.h"
#include "platform/signal_bus.h"
#include "template_runner/player/player_manager.h"
#include "template_runner/props/effects.h"
#include "template_runner/props/moveable.h"
#include "template_runner/shooter/shooter_object.h"
#include "template_runner/tags.h"

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.2f;
constexpr float kParticleSeconds = 1;

}  // namespace

void Obstacle::Describe(Fields<Obstacle>& fields) {
    fields.Add("_canMove", &Obstacle::_canMove)
        .Add("_obstacleHealth", &Obstacle::_obstacleHealth)
        .Add("_hitParticle", &Obstacle::_hitParticle)
        .Add("_moveable", &Obstacle::_moveable);
}

void Obstacle::OnFirstFrame() {
    // _canMove has the last word here, whatever enabled state the Moveable was given.
    if (_moveable) _moveable->SetEnabled(_canMove);
}

// With the default health of 1 the first collision destroys it, with 3 the third. The particle is
// started before Destroy detaches it, so the burst can still be seen once the object has gone.
void Obstacle::RemoveHealth() {
    _signalBus->Fire<OnObstacleHitSignal>();
    --_obstacleHealth;
    ParticleHitPlay();
    ScaleAnimation();
    if (_obstacleHealth <= 0) Destroy();
}

void Obstacle::ParticleHitPlay() {
    if (_hitParticle) _hitParticle->Play();
}

void Obstacle::ScaleAnimation() {
    // A shake still running is finished first, or the new one would start from a half-shaken scale
    // and leave the object at the wrong size.
    _scaleTween.Complete();
    _scaleTween = tween::ShakeScale(Object(), kShakeSeconds, {.Strength = kShakeStrength});
}

void Obstacle::Destroy() {
    // Must come before the object is destroyed, because its children go with it.
    LeaveBehind(_hitParticle, kParticleSeconds);
    ::Destroy(Object());
}

void ObstacleInteraction::Describe(Fields<ObstacleInteraction>& fields) {
    fields.AddOptional("_obstacle", &ObstacleInteraction::_obstacle);
}

void ObstacleInteraction::Construct(Ref<Corvane::HapticManager> hapticManager, Ref<PlayerManager> playerManager) {
    _hapticManager = hapticManager;
    _playerManager = playerManager;
}

void ObstacleInteraction::OnTriggerEnter(Collider& other) {
    if (tags::Has(other, tags::kPlayer)) {
        _hapticManager->Vibrate(HapticType::Light);
        _playerManager->Player()->ChangeState(PlayerStates::Obstacle);
        _obstacle->RemoveHealth();
    } else if (tags::Has(other, tags::kShooterObject)) {
        if (const auto projectile = other.GetComponent<ShooterObject>()) projectile->Destroy();
        _obstacle->ParticleHitPlay();
    }
}

// Replaces whatever obstacle content named with the one found up the hierarchy, so this kind needs
// no setting.
void ObstacleCollision::OnFirstFrame() {
    _obstacle = Object().GetComponentInParent<Obstacle>();
}
