/*
 * Moves the runner forward on physics steps and sideways by dragging. Forward speed lives in
 * _forwardSpeed, which the obstacle curve overwrites while it runs. Down marks where a drag
 * starts, and each Hold shifts _targetX, which the position eases towards. OnReset clears both for
 * a new level.
 */
#include "game/player/player_move.h"

#include "common/signals/level_signals.h"
#include "framework/flow/game_manager.h"
#include "game/data/player_swipe_data.h"
#include "game/game_manager.h"
#include "platform/clocks.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

void PlayerMove::Describe(Fields<PlayerMove>& fields) {
    fields.Add("SpeedCurveOnHitObstacle", &PlayerMove::SpeedCurveOnHitObstacle)
        .Add("_forwardSpeed", &PlayerMove::_forwardSpeed)
        .Add("_swipeData", &PlayerMove::_swipeData);
}

void PlayerMove::Construct(Ref<SignalBus> signalBus, Optional<game::GameManager> gameManager) {
    _gameManager = gameManager;
    // Also while disabled: a run ends that way, and a finger may be put down anew during a jump.
    signalBus->Subscribe<OnPlayerInputStateSignal>(
        this, [this](const OnPlayerInputStateSignal& input) { CheckInputState(input.PlayerInputState); });
    signalBus->Subscribe<OnLevelCreatedSignal>(this, &PlayerMove::OnReset);
}

void PlayerMove::RestoreForwardSpeed() {
    _forwardSpeed = _defaultForwardSpeed;
    // Or a runner that is knocked off a speed platform would end up at the platform's speed for good.
    SpeedCurveOnHitObstacle.SetStartValue(_defaultForwardSpeed);
}

void PlayerMove::OnPhysicsStep() {
    if (!_gameManager || _gameManager->GetState() != Corvane::GameState::Game) return;
    Object().Move(Object().Forward() * _forwardSpeed * clocks::Delta());
    if (!SpeedCurveOnHitObstacle.Enable) return;
    SpeedCurveOnHitObstacle.Update();
    // Used from the next step on. The curve's last update gives its start value, which brings the
    // speed back.
    _forwardSpeed = SpeedCurveOnHitObstacle.CurrValue;
}

void PlayerMove::CheckInputState(PlayerInputState state) {
    if (state == PlayerInputState::Down) OnPlayerInputDown();
    if (state == PlayerInputState::Hold && IsRunning()) OnPlayerInputHold();
}

void PlayerMove::OnPlayerInputDown() {
    _lastFramePosX = input::PointerPosition().x;
}

void PlayerMove::OnPlayerInputHold() {
    const float pointerX = input::PointerPosition().x;
    // Without an earlier position the drag counts as 0, so the runner does not leap by the
    // pointer's whole coordinate.
    const float dragged = pointerX - _lastFramePosX.value_or(pointerX);
    _lastFramePosX = pointerX;

    const auto onTrack = [limits = _swipeData->XMinMaxValue](float x) { return std::clamp(x, limits.x, limits.y); };
    // dragged is already a distance per update, so a fixed step scales it, not the frame time.
    // Clamping the target keeps a drag past the edge from having to be undone first.
    _targetX = onTrack(_targetX + clocks::kPhysicsStep * _swipeData->LaneSwipeSpeed * dragged);
    Vec3 position = Object().Position();
    // At LaneSmoothSpeed 10 and a delta of 0.02 this covers a fifth of the gap; Clamp01 keeps long
    // frames from overshooting.
    position.x = onTrack(Lerp(position.x, _targetX, Clamp01(_swipeData->LaneSmoothSpeed * clocks::Delta())));
    Object().SetPosition(position);
}

void PlayerMove::OnReset() {
    _targetX = 0;
    _lastFramePosX.reset();
    // A curve cut off here never sends its closing value, so the speed is restored explicitly.
    SpeedCurveOnHitObstacle.Enable = false;
    RestoreForwardSpeed();
}
