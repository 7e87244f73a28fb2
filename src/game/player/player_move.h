#pragma once

#include <optional>

#include "common/signals/player_signals.h"
#include "game/player/curve_anim.h"
#include "platform/component.h"

class PlayerSwipeData;
class SignalBus;

namespace game {
class GameManager;
}

/// Runs forward and steers sideways. Disabling it holds the runner where it is.
class PlayerMove : public Component {
public:
    static void Describe(Fields<PlayerMove>& fields);
    /// Without the rope game it only steers.
    void Construct(Ref<SignalBus> signalBus, Optional<game::GameManager> gameManager);

    float ForwardSpeed() const { return _forwardSpeed; }
    void SetForwardSpeed(float speed) { _forwardSpeed = speed; }
    void RestoreForwardSpeed();

    void CheckInputState(PlayerInputState state);
    void OnPlayerInputDown();
    void OnPlayerInputHold();
    /// Letting go changes nothing: the runner keeps its course.
    void OnPlayerInputUp() {}
    void Init() {}
    /// Forgets the last run: its steering, its knock-back and its speed.
    void OnReset();

    /// Sets the forward speed while it runs.
    game::CurveAnim SpeedCurveOnHitObstacle;

private:
    void OnCreate() override { _defaultForwardSpeed = _forwardSpeed; }
    void OnPhysicsStep() override;

    float _forwardSpeed = 0;
    Ref<PlayerSwipeData> _swipeData;

    Ref<game::GameManager> _gameManager;
    float _defaultForwardSpeed = 0;
    float _targetX = 0;
    /// Unknown when the press came before the run.
    std::optional<float> _lastFramePosX;
};
