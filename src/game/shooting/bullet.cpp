/*
 * Moves a bullet along a straight line, reports its hits to level elements and hands it back to
 * its pool. Shoot fixes start and direction and sets the flag that lets fly move it; DestroySelf
 * clears the flag, switches the colliders off and starts returnToPool, which waits first if an
 * effect plays. reset, run at creation and on de-spawning, brings colliders and mesh back for the
 * next flight.
 */
#include "game/shooting/bullet.h"

#include "framework/sound/haptic_manager.h"
#include "platform/clocks.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "runner/core/core_game_manager.h"
#include "runner/effects/particles.h"
#include "runner/elements/level_element.h"

namespace game {
namespace {

constexpr float kScaleOutSeconds = 0.4f;

}  // namespace

void Bullet::Describe(Fields<Bullet>& fields) {
    fields.Add("Power", &Bullet::Power)
        .Add("Range", &Bullet::Range)
        .Add("MinDistanceToTarget", &Bullet::MinDistanceToTarget)
        .Add("DestroyTimeout", &Bullet::DestroyTimeout)
        .Add("Speed", &Bullet::Speed)
        .Add("VibrateOnHit", &Bullet::VibrateOnHit)
        .Add("ScaleOut", &Bullet::ScaleOut)
        .Add("PassiveMode", &Bullet::PassiveMode)
        .Add("mesh", &Bullet::_mesh);
}

void Bullet::Shoot(Vec3 target) {
    if (PassiveMode) return;
    _isShootStarted = true;
    StartPos = Object().Position();
    Target = target;
    Direction = Normalized(target - StartPos);
    PlayParticle("ShootToAim");
    if (ScaleOut > 0) tween::Scale(Object(), ScaleOut, kScaleOutSeconds).Ease(Ease::OutExpo);
}

Vec3 Bullet::GetTravelledDistance() const {
    return Object().Position() - StartPos;
}

void Bullet::fly() {
    if (!_isShootStarted || PassiveMode) return;
    Object().Move(Direction * Speed * clocks::Delta());
    // Checked after the move, so a flight can pass Range by up to one step: 0.3 at speed 15 and a
    // frame of 0.02 s.
    if (glm::length(GetTravelledDistance()) > Range) DestroySelf(false);
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (PassiveMode) return;
    const auto element = other.GetComponent<quelbo::runner::LevelElement>();
    if (!element || !element->IsAlive() || !element->IsShootTarget) return;
    // The default of -1 switches this test off, as a length is never negative.
    if (glm::length(GetTravelledDistance()) < MinDistanceToTarget) return;

    element->HitFromBullet(Power, this, other.ClosestPoint(Object().Position()));
    if (VibrateOnHit) _hapticManager->Vibrate(HapticType::Light);
    if (element->DestroyBulletAfterHit) DestroySelf(element->EnableBulletDestroyParticle);
}

void Bullet::DestroySelf(bool playParticle) {
    // An element may have ended the bullet during its hit. In the pool it must keep the colliders for its next flight.
    if (!Object().IsActive()) return;
    _isShootStarted = false;
    // Off before the effect, during which the object stays in the scene and could go on hitting.
    setAllColliders(false);
    // PlayParticle comes last, so no effect starts unless it is wanted and the bullet is active;
    // its result decides whether pooling waits.
    const bool isEffectPlaying = playParticle && Object().IsActiveInHierarchy() && PlayParticle("Destroy");
    if (isEffectPlaying && _mesh) _mesh->SetActive(false);
    returnToPool(isEffectPlaying ? DestroyTimeout : 0, cts.Renew());
}

Routine Bullet::DelayDestroySelf(float time, bool playParticle) {
    co_await Delay(time);
    DestroySelf(playParticle);
}

Task Bullet::returnToPool(float delay, CancelToken token) {
    co_await RealDelay(delay, token);
    // The scale-out may still be running and would go on changing the pooled object.
    tween::Kill(Object());
    _gameManager->DeSpawn(this);
}

void Bullet::reset() {
    _isShootStarted = false;
    if (particles) particles->DisableAll();
    setAllColliders(true);
    if (_mesh) _mesh->SetActive(true);
}

void Bullet::setAllColliders(bool isEnabled) {
    for (const auto& collider : Object().GetComponentsInChildren<Collider>(Include::Inactive))
        collider->SetEnabled(isEnabled);
}

}  // namespace game
