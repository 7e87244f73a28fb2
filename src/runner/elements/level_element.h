#pragma once

#include "framework/levels/level_object_types.h"
#include "platform/tween.h"
#include "runner/core/core_mono.h"
#include "runner/elements/element_traits.h"

namespace Corvane {
class HapticManager;
}

namespace game {
class Bullet;
struct ILevelSaveData;
}  // namespace game

namespace quelbo::runner {

class ILevelElement {
public:
    virtual bool IsAlive() const = 0;
    virtual void SetAlive(bool isAlive) = 0;
    virtual void HitFromPlayer(float amount = 1) = 0;

protected:
    ~ILevelElement() = default;
};

/// Anything in a level that shots or the runner can meet. Shots add to its value and wear its health down.
class LevelElement : public CoreMono, public ILevelElement {
public:
    using EventDestroyedClass = Event<LevelElement&>;
    static constexpr int kNoMaxValue = -1;

    static void Describe(Fields<LevelElement>& fields);
    void Construct(Ref<Corvane::HapticManager> hapticManager) { _hapticManager = hapticManager; }

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// Called once the level file's record has set the fields.
    virtual void LoadFromLevelSave(const game::ILevelSaveData& data);

    void HitFromBullet(float amount, const Ref<game::Bullet>& bullet, Vec3 closestPoint);
    void HitFromPlayer(float amount = 1) override;
    virtual void AddValue(float amount) { Value += amount; }
    virtual Vec3 GetBulletTarget() const { return Object().Position(); }

    /// Whether it can still be hit and touched.
    bool IsAlive() const override { return _isAlive; }
    void SetAlive(bool isAlive) override { _isAlive = isAlive; }
    /// Its own and those of its active children.
    void SetColliders(bool isEnable);
    /// Dies at once, and is hidden after DestroySelfDelay. It does not go to a pool.
    virtual void DestroySelf();

    float Value = 0;
    /// Shots take the value no higher.
    int MaxValue = kNoMaxValue;
    float MultiplierShoot = 1;
    ClassProperty Health;
    ShakeInfo Shake;
    MoverClass Mover;
    RandAmountClass RandomAmount;
    bool IsShootTarget = true;
    bool EnableBulletDestroyParticle = true;
    bool DestroyBulletAfterHit = false;
    bool DestroySelfWhenPlayerCollider = true;
    float DestroySelfDelay = 0.3f;
    /// Hidden the moment the element dies.
    std::vector<Ref<SceneObject>> PreDestroyObjects;
    EventDestroyedClass EventDestroyed;
    LevelObjectTypes LevelObjectType = LevelObjectTypes::None;
    Ref<Label> TextValue;
    bool VibrateOnPlayerHit = false;
    bool DontHideWhenDestroySelf = false;

protected:
    /// After each shot, with the amount that it added.
    virtual void OnShooted(float /*amount*/, const Ref<game::Bullet>& /*bullet*/) {}
    virtual void updateView();
    virtual void playSoundHitFromBullet() {}
    virtual void playSoundHitFromPlayer() {}

    /// Undoes DestroySelf.
    void revive();

private:
    void takeDamage(float amount);
    void pulse();
    Task hideLater(CancelToken token);

    Ref<Corvane::HapticManager> _hapticManager;
    bool _isAlive = true;
    Tween _pulse;
    CancelSource _hiding;
};

}  // namespace quelbo::runner
