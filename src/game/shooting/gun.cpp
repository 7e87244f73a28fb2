/*
 * Fires one bullet per call. ShootBullet checks the gate, plays the effects, then goes through
 * shootBullet and createBullet, which spawn, place, aim and launch the bullet, and finally sets
 * the rope's own values. Construct must run before the first shot, since the shooter's stats
 * decide whether a shot is given, how far it goes and what it earns.
 */
#include "game/shooting/gun.h"

#include "framework/flow/game_manager.h"
#include "framework/sound/haptic_manager.h"
#include "game/data/data_shooter.h"
#include "game/shooting/bullet_rope.h"
#include "platform/scene.h"
#include "runner/core/core_game_manager.h"

namespace game {

void Gun::Describe(Fields<Gun>& fields) {
    fields.Add("EventOnShoot", &Gun::EventOnShoot)
        .Add("BulletSpawnPos", &Gun::BulletSpawnPos)
        .AddOptional("BulletSpawnParent", &Gun::BulletSpawnParent)
        .Add("VibrateOnShoot", &Gun::VibrateOnShoot)
        .Add("VibrateOnBulletHit", &Gun::VibrateOnBulletHit)
        .Add("BulletDamageScale", &Gun::BulletDamageScale)
        .Add("ShootDelay", &Gun::ShootDelay)
        .Add("MakeActiveWhenParentEnable", &Gun::MakeActiveWhenParentEnable);
}

void Gun::Construct(Ref<DataShooter> dataShooter, Ref<Corvane::HapticManager> hapticManager) {
    _dataShooter = dataShooter;
    _hapticManager = hapticManager;
}

Ref<BulletRope> Gun::ShootBullet(int level, Ref<SceneObject> prefab, bool isGoldMode) {
    const bool isReady =
        !_isShootStarted && Object().IsActiveInHierarchy() && _gameManager->GetState() == Corvane::GameState::Game;
    // TakeShot is asked last, so a call that the state or an empty template refuses never reaches
    // it.
    if (!isReady || !prefab || !_dataShooter->TakeShot()) return nullptr;

    // A listener must not fire this gun again.
    _isShootStarted = true;
    PlayParticle("Shoot");
    EventOnShoot.Invoke();
    _isShootStarted = false;

    const Ref<BulletRope> bullet = shootBullet(prefab).As<BulletRope>();
    bullet->SetLevel(level);
    bullet->SetGoldMode(isGoldMode);
    // Fire comes after the level and the gold mode, so it runs with both in place.
    bullet->Fire();
    if (VibrateOnShoot) _hapticManager->Vibrate(HapticType::Light);
    return bullet;
}

Ref<BulletRope> Gun::ShootBulletFromBullet(const BulletRope& source) {
    return ShootBullet(source.GetLevel(), source.Object(), source.GoldMode());
}

Vec3 Gun::GetTarget() const {
    // With the muzzle at (0, 1, 0), forward (0, 0, 1) and a range of 10, the target is (0, 1, 10).
    return BulletSpawnPos->Position() + Object().Forward() * _dataShooter->GetRange();
}

Ref<Bullet> Gun::shootBullet(const Ref<SceneObject>& prefab) {
    const Ref<Bullet> bullet = createBullet(prefab);
    const Vec3 target = GetTarget();
    SceneObject& body = bullet->Object();
    body.LookAt(target);
    // LookAt sets the whole rotation, so the template's own angles are added after it, not before.
    body.SetEuler(body.Euler() + prefab->Euler());
    body.SetLocalScale(1);
    bullet->Shoot(target);
    return bullet;
}

Ref<Bullet> Gun::createBullet(const Ref<SceneObject>& prefab) {
    const Ref<Bullet> bullet = _gameManager->Spawn<Bullet>(prefab, BulletSpawnParent);
    bullet->Range = _dataShooter->GetRange();
    bullet->Income = _dataShooter->GetIncome();
    bullet->VibrateOnHit = VibrateOnBulletHit;
    // A reused bullet still has the parent that its last gun gave it.
    bullet->Object().SetParent(BulletSpawnParent);
    // The position follows the change of parent, which therefore cannot shift it.
    bullet->Object().SetPosition(BulletSpawnPos->Position());
    return bullet;
}

}  // namespace game
