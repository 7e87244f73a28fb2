#pragma once

#include "platform/event.h"
#include "runner/core/core_mono.h"

namespace Corvane {
class HapticManager;
}

namespace quelbo::runner {
class LevelElement;
}

namespace game {

class Bullet;
class BulletRope;
class DataShooter;

/// Fires pooled rope bullets along its forward axis, as far as the range stat says.
class Gun : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<Gun>& fields);
    void Construct(Ref<DataShooter> dataShooter, Ref<Corvane::HapticManager> hapticManager);

    /// Gives the bullet, or nothing when none was fired: outside a run, while the gun is inactive or already firing,
    /// without a template, or with no shots left.
    virtual Ref<BulletRope> ShootBullet(int level, Ref<SceneObject> prefab, bool isGoldMode);
    /// Fires a copy of `source`.
    virtual Ref<BulletRope> ShootBulletFromBullet(const BulletRope& source);
    /// The point that the gun aims at.
    virtual Vec3 GetTarget() const;

    Ref<quelbo::runner::LevelElement> Target() const { return _target; }
    void SetTarget(Ref<quelbo::runner::LevelElement> target) { _target = target; }

    Event<> EventOnShoot;
    /// The muzzle.
    Ref<SceneObject> BulletSpawnPos;
    /// Must not move with the gun. Without one the bullets are root objects.
    Ref<SceneObject> BulletSpawnParent;
    bool VibrateOnShoot = true;
    bool VibrateOnBulletHit = false;

    /// Content may set these; the gun does not act on them.
    float BulletDamageScale = 1;
    float ShootDelay = 0;
    bool MakeActiveWhenParentEnable = true;

protected:
    virtual Ref<Bullet> shootBullet(const Ref<SceneObject>& prefab);
    virtual Ref<Bullet> createBullet(const Ref<SceneObject>& prefab);

private:
    Ref<DataShooter> _dataShooter;
    Ref<Corvane::HapticManager> _hapticManager;
    Ref<quelbo::runner::LevelElement> _target;
    bool _isShootStarted = false;
};

}  // namespace game
