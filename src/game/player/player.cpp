/*
 * Sets the runner up for each level and takes it through running, stopping, jumping and reviving.
 * onLevelCreated resets the position, the skate and the revive count. SetPlayerState announces a
 * change of state and holds or releases movement and swing together through setAlive. JumpTo and
 * Revive move the object by tween and hand movement back on completion. The contact handlers call
 * these methods when the runner meets a jumper or the end of the track.
 */
#include "game/player/player.h"

#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "framework/sound/game_sounds.h"
#include "game/character/pet_char.h"
#include "game/character/player_char.h"
#include "game/data/data_game.h"
#include "game/end_level/end_level.h"
#include "game/player/player_move.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "platform/tween.h"
#include "runner/core/core_game_manager.h"

namespace game {
namespace {

constexpr float kReviveStepBack = 1;
constexpr float kRevivePullSeconds = 0.8f;

}  // namespace

void Player::ClassSkateInfo::Describe(Fields<ClassSkateInfo>& fields) {
    fields.Add("Enabled", &ClassSkateInfo::Enabled)
        .Add("Skate", &ClassSkateInfo::Skate)
        .Add("PlayerY", &ClassSkateInfo::PlayerY);
}

void Player::Describe(Fields<Player>& fields) {
    fields.Add("_playerChar", &Player::_playerChar)
        .Add("SkateInfo", &Player::SkateInfo)
        .Add("defPlayerPos", &Player::_defPlayerPos)
        // Shown or hidden at each level, so it is needed even where content leaves SkateInfo out.
        .Require([](const Player& player) { return bool(player.SkateInfo.Skate); },
                 "needs SkateInfo.Skate to refer to "
                 "something");
}

// Only meeting the end rows or the finish reward ends a run.
void Player::CheckTree(const ContentOf& contentOf) const {
    const Ref<Collider> collider = GetComponent<Collider>();
    if (!collider)
        contentOf(*this).Fail("its object has no collider, so the runner would meet nothing and never end a run");
    // Gates, boxes and the end stand on the track, so the collider must hold the runner's body just above its feet.
    const Vec3 body = Object().ToWorld({0, 0.5f, 0});
    // A point inside the collider is its own closest point, so any distance beyond the small
    // tolerance means the body lies outside.
    if (glm::distance(collider->ClosestPoint(body), body) > 0.01f)
        contentOf(*collider).Fail("it must hold the runner's body above its feet, or it meets nothing on the track");
    const Ref<PlayerMove> move = GetComponent<PlayerMove>();
    if (move && move->ForwardSpeed() <= 0)
        contentOf(*move).Fail("_forwardSpeed: must be above 0, or the runner never reaches the end of a run");
}

void Player::Construct(Ref<DataCapacity> dataCapacity, Ref<DataGame> dataGame, Ref<PetChar> pet, Ref<EndLevel> endLevel,
                       Ref<PlayerMove> move, Ref<DataShooter> dataShooter, Optional<PopupRevive> popupRevive,
                       Ref<quelbo::runner::CameraManager> camManager, Ref<Corvane::GameManager> sGameManager) {
    _dataCapacity = dataCapacity;
    _dataGame = dataGame;
    _pet = pet;
    _endLevel = endLevel;
    _move = move;
    _dataShooter = dataShooter;
    // May be empty, in which case reachEnd ends the run without offering a revive.
    _popupRevive = popupRevive;
    _camManager = camManager;
    _sGameManager = sGameManager;
    signal->Subscribe<OnNextLevelButtonClickedSignal>(this, &Player::resetPlayer);
    signal->Subscribe<ReviveEvent>(this, &Player::onRevivePopupCallBack);
    signal->Subscribe<OnLevelCreatedSignal>(this, &Player::onLevelCreated);
}

void Player::onLevelCreated(const OnLevelCreatedSignal& level) {
    _isCalendarLevel = level.isCalendarLevel;
    _reviveCount = 0;
    resetPlayer();

    SkateInfo.Enabled = _isCalendarLevel;
    SkateInfo.Skate->SetActive(_isCalendarLevel);
    SceneObject& figure = _playerChar->Object();
    // Only the height changes: onto the board in a calendar level, back to 0 in any other.
    figure.SetPosition({figure.Position().x, _isCalendarLevel ? SkateInfo.PlayerY : 0, figure.Position().z});
    _playerChar->IsCalendarLevel = _isCalendarLevel;
    // IDLE also releases the movement and swing that a STOP at the end of the last run held.
    // PlayerMove still waits for the game state before it advances.
    SetPlayerState(EPlayerState::IDLE);
}

void Player::OnGameOver() {
    _playerChar->StopWhirling();
}

void Player::resetPlayer() {
    // A level can be left in mid-jump.
    tween::Kill(Object());
    // The killed jump no longer clears the flag itself. Left set, it would keep obstacles from
    // having any effect in the new level.
    _isJumping = false;
    Object().SetPosition(_defPlayerPos);
}

void Player::SetPlayerState(EPlayerState newState) {
    if (std::exchange(_playerState, newState) != newState) signal->Fire(PlayerStateEvent{newState});
    // Applied even when the state is unchanged, unlike the event above, so setting WHIRLING twice
    // enables movement twice but is announced once. NONE leaves movement and swing as they are.
    if (newState != EPlayerState::NONE) setAlive(newState != EPlayerState::STOP);
}

void Player::setAlive(bool isAlive) {
    _move->SetEnabled(isAlive);
    if (isAlive) {
        _playerChar->RestoreWhirlingSpeed();
    } else {
        _playerChar->StopWhirling();
    }
}

void Player::JumpTo(Vec3 position, float jumpPower, float duration) {
    _isJumping = true;
    // PlayerMove would otherwise push the object forward while the tween is placing it.
    _move->SetEnabled(false);
    tween::Jump(Object(), position, jumpPower, 1, duration).Ease(Ease::InOutSine).OnComplete([this] {
        _isJumping = false;
        // The run may have been stopped in mid-air, and landing must not set it going again.
        _move->SetEnabled(_playerState != EPlayerState::STOP);
    });
    GameSounds::PLAYER_JUMP();
}

void Player::onRevivePopupCallBack(const ReviveEvent& revive) {
    if (revive.Result) {
        Revive();
    } else {
        // The game over that reachEnd put off when it opened the popup.
        _gameManager->SetGameOver(true);
    }
}

void Player::Revive() {
    SceneObject& runner = _move->Object();
    // Boxes are cleared by the spot where the runner stopped, so this comes before it is moved
    // back.
    if (_endLevel) _endLevel->RemovePreviousBoxes(runner.Position().z);
    runner.Move(-runner.Forward() * kReviveStepBack);
    PlayParticle("Revive");
    // The target is worked out now, after the step back: a runner facing along z that stopped at
    // 100 is at 99, and with a ZBackDistance of 5 it ends at 94. The state leaves STOP only when
    // StartDelay is over and the pull starts.
    tween::MoveZ(runner, runner.Position().z - _dataGame->Revive.ZBackDistance, kRevivePullSeconds)
        .Delay(_dataGame->Revive.StartDelay)
        .Ease(Ease::InExpo)
        .OnStart([this] { SetPlayerState(EPlayerState::WHIRLING); })
        .OnComplete([this] { _move->SetEnabled(true); });
    // reachEnd offers a revive only while this is 0, so the next end box after a revive ends the
    // run.
    ++_reviveCount;
}

void Player::SetPetEnable(bool isEnabled) {
    _pet->SetPetEnable(isEnabled);
}

void Player::testTooglePet() {
    SetPetEnable(!_pet->GetPetEnable());
}

}  // namespace game
