/*
 * Translates the player's actions into animator triggers, layer weights and speed parameters. Idle
 * and Run go through one helper that clears old triggers first, while Evolve only changes the
 * shoot layer.
 */
#include "template_runner/player/player_animation.h"

#include "common/utilities/runner_utilities.h"
#include "platform/animator.h"
#include "template_runner/shooter/player_shooter.h"

namespace {

constexpr int kShootLayer = 1;

}  // namespace

void PlayerAnimation::Describe(Fields<PlayerAnimation>& fields) {
    fields.Add("_fireRateDivisionValue", &PlayerAnimation::_fireRateDivisionValue)
        .Add("_runSpeedDivisionValue", &PlayerAnimation::_runSpeedDivisionValue)
        .Add("_playerShooter", &PlayerAnimation::_playerShooter)
        .Operation("EventShoot", &PlayerAnimation::EventShoot);
}

void PlayerAnimation::OnCreate() {
    // The leading :: is needed because the plain name means the accessor inside this class.
    _animator = GetComponent<::Animator>();
}

void PlayerAnimation::AnimationIdle() {
    trigger("Idle");
}

void PlayerAnimation::AnimationRun() {
    // Undoes the weight of 0 that AnimationEvolve leaves behind.
    SetLayerWeight(kShootLayer, 1);
    trigger("Run");
}

void PlayerAnimation::AnimationEvolve() {
    SetLayerWeight(kShootLayer, 0);
}

void PlayerAnimation::SetLayerWeight(int index, float weight) {
    _animator->SetLayerWeight(index, weight);
}

void PlayerAnimation::SetAnimationRunSpeed(float speed) {
    // A speed of 7.2 with a division value of 3.6 sets RunSpeed to 2.
    _animator->SetFloat("RunSpeed", speed / _runSpeedDivisionValue);
}

void PlayerAnimation::SetAnimationFireRate(float rate) {
    _animator->SetFloat("FireSpeed", rate / _fireRateDivisionValue);
}

void PlayerAnimation::EventShoot() {
    _playerShooter->Shoot();
}

void PlayerAnimation::trigger(std::string_view name) {
    // A trigger that is still waiting would otherwise fire after the new one and pull the animator
    // out of the requested state.
    RunnerUtilities::ResetAllAnimatorTriggers(*_animator);
    _animator->SetTrigger(name);
}
