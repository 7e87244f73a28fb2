#pragma once

#include "platform/task.h"
#include "runner/core/core_mono.h"

namespace Corvane {
class HapticManager;
}

namespace game {

/// Flies straight until it is past its range or an element consumes it, then goes back to its pool.
class Bullet : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<Bullet>& fields);
    void Construct(Ref<Corvane::HapticManager> hapticManager) { _hapticManager = hapticManager; }

    void Shoot(Vec3 target);
    bool IsFlying() const { return _isShootStarted; }
    Vec3 GetTravelledDistance() const;

    /// With `playParticle` the bullet stays, unseen, for as long as its "Destroy" effect takes.
    virtual void DestroySelf(bool playParticle);
    Routine DelayDestroySelf(float time, bool playParticle);
    void OnDeSpawn() override { reset(); }

    float Power = 1;
    float Range = 1;
    float Income = 1;
    /// Nothing nearer than this to the start is hit.
    float MinDistanceToTarget = -1;
    float DestroyTimeout = 0.5f;
    float Speed = 15;
    bool VibrateOnHit = false;
    /// When above 0, the scale that the bullet grows to as it leaves.
    float ScaleOut = -1;
    /// A passive bullet neither flies nor hits.
    bool PassiveMode = false;
    Vec3 Target{0};
    Vec3 Direction{0};
    Vec3 StartPos{0};

protected:
    void OnCreate() override { reset(); }
    void OnUpdate() override { fly(); }
    void OnTriggerEnter(Collider& other) override;
    void fly();

private:
    void reset();
    void setAllColliders(bool isEnabled);
    Task returnToPool(float delay, CancelToken token);

    /// The visible part.
    Ref<SceneObject> _mesh;
    Ref<Corvane::HapticManager> _hapticManager;
    bool _isShootStarted = false;
};

}  // namespace game
