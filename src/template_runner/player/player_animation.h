#pragma once

#include "platform/component.h"

class Animator;
class PlayerShooter;

/// Drives the animator beside it, whose layer 1 does the shooting.
class PlayerAnimation : public Component {
public:
    static void Describe(Fields<PlayerAnimation>& fields);

    Ref<::Animator> Animator() const { return _animator; }

    void AnimationIdle();
    void AnimationRun();
    void AnimationEvolve();
    void SetLayerWeight(int index, float weight);
    void SetAnimationRunSpeed(float speed);
    void SetAnimationFireRate(float rate);
    /// For the animation's shoot event.
    void EventShoot();

private:
    void OnCreate() override;
    void trigger(std::string_view name);

    float _fireRateDivisionValue = 1;
    float _runSpeedDivisionValue = 3.6f;
    Ref<PlayerShooter> _playerShooter;

    Ref<::Animator> _animator;
};
