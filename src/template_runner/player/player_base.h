/*
 * Declares the state machine and the speed of a self-running player, along with the data asset
 * that supplies its speeds. Derived players react to the signals that a change of state sends, and
 * use the signal bus shared with them here.
 */
#pragma once

#include "platform/component.h"
#include "platform/task.h"
#include "platform/tween.h"

class CameraManager;
class PlayerBase;
class PlayerInput;
class PlayerManager;
class PlayerMove;
class PlayerShooter;
class SignalBus;

namespace Corvane {
class GameManager;
}

enum class PlayerStates { None, Idle, Move, Mini, Obstacle, End, Slower, MiniEnd, Evolve };
ENUM_NAMES(PlayerStates, None, Idle, Move, Mini, Obstacle, End, Slower, MiniEnd, Evolve)

struct OnPlayerMiniStateSignal {
    // The leading :: keeps the type apart from the field, which has the same name.
    Ref<::PlayerBase> PlayerBase;
};

class PlayerData : public Asset {
public:
    static void Describe(Fields<PlayerData>& fields);

    float MovementSpeed = 0;
    float MovementMiniSpeed = 0;
};

/// The template runner's player. It runs forward by itself, so a PlayerMove beside it only steers.
class PlayerBase : public Component {
public:
    static void Describe(Fields<PlayerBase>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager, Ref<CameraManager> cameraManager,
                   Ref<PlayerManager> playerManager);

    PlayerStates State() const { return _playerState; }
    /// Does nothing when that is the state already.
    void ChangeState(PlayerStates state);

    float MovementSpeed() const { return _movementSpeed; }
    // Lasts until something else sets the speed, such as the next return to Move.
    void ChangeSpeed(float speed) { _movementSpeed = speed; }
    void ChangeDefaultSpeed() { _movementSpeed = _defaultMovementSpeed; }

    void MiniGamePreparation();
    void MiniGameStaticTypeStart(Vec3 startPosition);
    void MiniGameStaticTypeEnd();
    void MiniGameMoveableTypeStart();
    /// There is nothing to undo: the exit trigger sets Move, and with it the usual speed.
    void MiniGameMoveableTypeEnd() {}

    /// These three are empty before the first frame.
    Ref<::PlayerInput> PlayerInput() const { return _playerInput; }
    // Here too :: names the type, as the plain name is the accessor.
    Ref<::PlayerMove> PlayerMove() const { return _playerMove; }
    Ref<::PlayerShooter> PlayerShooter() const { return _playerShooter; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    Ref<SignalBus> _signalBus;

private:
    void OnUpdate() override;

    Task becomeCameraTarget();
    void startMoving();
    void knockBack();
    void showMeshes(bool areShown);

    Ref<PlayerData> _playerData;
    // Switched off and on as a group, while the player object itself stays active.
    std::vector<Ref<SceneObject>> _playerMeshes;

    Ref<Corvane::GameManager> _gameManager;
    Ref<CameraManager> _cameraManager;
    Ref<PlayerManager> _playerManager;
    Ref<::PlayerInput> _playerInput;
    Ref<::PlayerMove> _playerMove;
    Ref<::PlayerShooter> _playerShooter;

    PlayerStates _playerState = PlayerStates::None;
    // The speed in use, in units per second. A static mini game sets it to 0.
    float _movementSpeed = 0;
    float _movementMiniSpeed = 0;
    // Read once from the data asset in the first frame, and the base for the Slower state.
    float _defaultMovementSpeed = 0;
    // True until the first Move, which skips the speed reset in startMoving.
    bool _isFirstMoveState = true;
    // While this is active the player does not run forward.
    Tween _obstacleHitTween;
    // The height before the knock-back began, kept through further hits in the air.
    float _landingHeight = 0;
};
