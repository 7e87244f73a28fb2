/*
 * Runs the player forward and turns each change of state into a signal, a speed or a tween. Level
 * signals and outside callers meet in ChangeState, which stores the state before acting on it. The
 * speed is a separate value that states, mini games and debug options overwrite, and
 * ChangeDefaultSpeed is the way back. Movement needs the game to be in its Game state and no
 * knock-back to be under way.
 */
#include "template_runner/player/player_base.h"

#include "common/signals/debug_signals.h"
#include "common/signals/level_signals.h"
#include "common/signals/template_runner_signals.h"
#include "framework/flow/game_manager.h"
#include "game/player/player_input.h"
#include "game/player/player_move.h"
#include "platform/clocks.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "template_runner/camera_manager.h"
#include "template_runner/player/player_manager.h"
#include "template_runner/shooter/player_shooter.h"

namespace {

constexpr float kCameraDelay = 0.1f;
constexpr float kSlowerFactor = 0.5f;
constexpr float kPreparationFactor = 1.5f;
constexpr float kKnockBackDistance = 5;
constexpr float kKnockBackHeight = 2;
constexpr float kKnockBackSeconds = 0.25f;

}  // namespace

void PlayerData::Describe(Fields<PlayerData>& fields) {
    fields.Add("MovementSpeed", &PlayerData::MovementSpeed).Add("MovementMiniSpeed", &PlayerData::MovementMiniSpeed);
}

void PlayerBase::Describe(Fields<PlayerBase>& fields) {
    fields.Add("_playerData", &PlayerBase::_playerData).Add("_playerMeshes", &PlayerBase::_playerMeshes);
}

void PlayerBase::Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager,
                           Ref<CameraManager> cameraManager, Ref<PlayerManager> playerManager) {
    _signalBus = signalBus;
    _gameManager = gameManager;
    _cameraManager = cameraManager;
    _playerManager = playerManager;
}

void PlayerBase::OnEnable() {
    _signalBus->Subscribe<OnLevelStartedSignal>(this, [this] { ChangeState(PlayerStates::Move); });
    _signalBus->Subscribe<OnLevelCompletedSignal>(this, [this] { ChangeState(PlayerStates::Idle); });
    _signalBus->Subscribe<OnLevelFailedSignal>(this, [this] { ChangeState(PlayerStates::Idle); });
    _signalBus->Subscribe<OnDebugOptionsPlayerSpeedChanged>(
        this, [this](const OnDebugOptionsPlayerSpeedChanged& change) { ChangeSpeed(change.SpeedValue); });
    _signalBus->Subscribe<OnDebugOptionsPlayerSpeedDefaultChanged>(this, &PlayerBase::ChangeDefaultSpeed);
}

void PlayerBase::OnDisable() {
    _signalBus->Unsubscribe<OnLevelStartedSignal, OnLevelCompletedSignal, OnLevelFailedSignal,
                            OnDebugOptionsPlayerSpeedChanged, OnDebugOptionsPlayerSpeedDefaultChanged>(this);
}

void PlayerBase::OnFirstFrame() {
    // The default is a copy, so later speed changes leave the data asset alone.
    _movementSpeed = _defaultMovementSpeed = _playerData->MovementSpeed;
    _movementMiniSpeed = _playerData->MovementMiniSpeed;
    _playerInput = GetComponent<::PlayerInput>();
    _playerMove = GetComponent<::PlayerMove>();
    _playerShooter = GetComponent<::PlayerShooter>();
    becomeCameraTarget();
}

Task PlayerBase::becomeCameraTarget() {
    co_await Delay(kCameraDelay);
    // This follows the manager's player, which has to be set by the time the delay ends.
    _cameraManager->SetTarget(_playerManager->Player()->Object());
}

void PlayerBase::OnUpdate() {
    // The jump tween sets the position itself, so running on would work against it.
    if (_gameManager->GetState() != Corvane::GameState::Game || _obstacleHitTween.IsActive()) return;
    // Scaled by the frame time: a speed of 6 moves 0.12 in a frame of 0.02 seconds.
    Object().Move(Object().Forward() * _movementSpeed * clocks::Delta());
}

void PlayerBase::ChangeState(PlayerStates state) {
    // The new state is stored before any signal goes out, so handlers already see it, and a
    // handler that asks for the same state again ends here.
    if (std::exchange(_playerState, state) == state) return;
    switch (state) {
        case PlayerStates::Idle: return _signalBus->Fire<OnPlayerIdleStateSignal>();
        case PlayerStates::Move: return startMoving();
        case PlayerStates::Mini: return _signalBus->Fire(OnPlayerMiniStateSignal{this});
        case PlayerStates::Obstacle: return knockBack();
        case PlayerStates::End: return _gameManager->GameCompleted();
        // Taken from the default and not from the current speed, so slowing down twice does not
        // halve it twice.
        case PlayerStates::Slower: return ChangeSpeed(_defaultMovementSpeed * kSlowerFactor);
        case PlayerStates::Evolve: return _signalBus->Fire<OnPlayerEvolveStateSignal>();
        case PlayerStates::None:
        case PlayerStates::MiniEnd: return;
    }
}

void PlayerBase::startMoving() {
    _signalBus->Fire<OnPlayerMoveStateSignal>();
    // The exchange yields true on the first call alone, so this reset begins with the second Move.
    // It ends the speeds left by Slower, a preparation zone or a mini game.
    if (!std::exchange(_isFirstMoveState, false)) ChangeDefaultSpeed();
}

void PlayerBase::knockBack() {
    const Vec3 position = Object().Position();
    // A second hit in mid-air must not leave the player up there.
    if (!_obstacleHitTween.IsActive()) _landingHeight = position.y;
    _obstacleHitTween.Kill();
    // A hit at z = 40 lands at z = 35, on the height stored above.
    const Vec3 landing{position.x, _landingHeight, position.z - kKnockBackDistance};
    _obstacleHitTween =
        tween::Jump(Object(), landing, kKnockBackHeight, 1, kKnockBackSeconds).Ease(Ease::Linear).OnComplete([this] {
            // Leaving Obstacle matters because ChangeState ignores a repeated state: the next
            // obstacle would have no effect. None sends no signal, and running resumes once the
            // tween is over.
            ChangeState(PlayerStates::None);
        });
}

void PlayerBase::MiniGamePreparation() {
    // Works on the current speed, so a second call before a reset raises it to 2.25 times.
    _movementSpeed *= kPreparationFactor;
}

void PlayerBase::MiniGameStaticTypeStart(Vec3 startPosition) {
    showMeshes(false);
    Object().SetPosition(startPosition);
    // Holds the player in place, since OnUpdate goes on running and now moves it by nothing.
    _movementSpeed = 0;
    _signalBus->Fire<OnMiniGameStateTypeStaticSignal>();
}

void PlayerBase::MiniGameStaticTypeEnd() {
    ChangeState(PlayerStates::Move);
    showMeshes(true);
    // Needed besides the state change, which returns early when the state is already Move and
    // would leave the speed at 0.
    ChangeDefaultSpeed();
    _signalBus->Fire<OnMiniGameExitSignal>();
}

void PlayerBase::MiniGameMoveableTypeStart() {
    _movementSpeed = _movementMiniSpeed;
    _signalBus->Fire<OnMiniGameStateTypeMoveableSignal>();
}

void PlayerBase::showMeshes(bool areShown) {
    for (const Ref<SceneObject>& mesh : _playerMeshes) mesh->SetActive(areShown);
}
