/*
 * Turns the player's state signals into animation, on top of the movement in PlayerBase. Moving
 * and entering a mini game also pass the current speed on to the animator, and evolving spins the
 * figure once before returning it to the Move state.
 */
#include "template_runner/player/player.h"

#include "common/signals/template_runner_signals.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "template_runner/player/player_animation.h"

namespace Corvane {
namespace {

constexpr float kSpinSeconds = 0.25f;

}  // namespace

void Player::OnEnable() {
    PlayerBase::OnEnable();
    _signalBus->Subscribe<OnPlayerIdleStateSignal>(this, [this] { _playerAnimation->AnimationIdle(); });
    _signalBus->Subscribe<OnPlayerMoveStateSignal>(this, &Player::onMove);
    _signalBus->Subscribe<OnPlayerEvolveStateSignal>(this, &Player::spin);
    _signalBus->Subscribe<OnPlayerMiniStateSignal>(this, &Player::onMini);
}

void Player::OnDisable() {
    PlayerBase::OnDisable();
    _signalBus->Unsubscribe<OnPlayerIdleStateSignal, OnPlayerMoveStateSignal, OnPlayerEvolveStateSignal,
                            OnPlayerMiniStateSignal>(this);
}

void Player::OnFirstFrame() {
    PlayerBase::OnFirstFrame();
    // The handlers use this without a check, so no state signal may arrive before the first frame.
    _playerAnimation = Object().GetComponentInChildren<PlayerAnimation>();
}

void Player::OnGameCompleted() {
    _playerAnimation->AnimationIdle();
}

void Player::OnGameFailed() {
    _playerAnimation->AnimationIdle();
}

void Player::onMove() {
    // The reset comes first, so that the run animation is set from the default speed and not from
    // a slowed or raised one.
    ChangeDefaultSpeed();
    _playerAnimation->SetAnimationRunSpeed(MovementSpeed());
    _playerAnimation->AnimationRun();
}

void Player::onMini() {
    _playerAnimation->SetAnimationRunSpeed(MovementSpeed());
    _playerAnimation->AnimationIdle();
}

void Player::spin() {
    // A turn begun in the middle of another would leave the player running off the track.
    if (_spin.IsActive()) return;
    _playerAnimation->AnimationEvolve();
    // PlayerBase moves along the object's forward direction, so the turn has to be a full 360
    // degrees to end on the heading it began with. Move then brings back the run animation and the
    // shoot layer, which AnimationEvolve has faded out.
    _spin = tween::Rotate(Object(), {0, 360, 0}, kSpinSeconds).Relative().Ease(Ease::Linear).OnComplete([this] {
        ChangeState(PlayerStates::Move);
    });
}

}  // namespace Corvane
