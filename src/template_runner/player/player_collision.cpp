/*
 * Decides by tag what happens when the player touches a trigger. Mini-game triggers change the
 * player's state and announce it on the signal bus, while those at the end of the level give
 * haptic feedback, collect money or complete the game. One contact takes at most one branch, and
 * an unknown tag does nothing.
 */
#include "template_runner/player/player_collision.h"

#include "common/signals/template_runner_signals.h"
#include "framework/flow/game_manager.h"
#include "framework/sound/haptic_manager.h"
#include "live/level_end/fever_mode.h"
#include "platform/signal_bus.h"
#include "template_runner/level_end/level_end.h"
#include "template_runner/level_end/money.h"
#include "template_runner/mini_games/mini_game.h"
#include "template_runner/player/player_manager.h"
#include "template_runner/tags.h"

void PlayerCollision::Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager,
                                Ref<Corvane::HapticManager> hapticManager, Ref<PlayerManager> playerManager,
                                Ref<LevelEnd> levelEnd, Optional<LevelEndFeverMode> feverMode) {
    _signalBus = signalBus;
    _gameManager = gameManager;
    _hapticManager = hapticManager;
    _playerManager = playerManager;
    _levelEnd = levelEnd;
    _feverMode = feverMode;
}

void PlayerCollision::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Object().Tag();
    if (tag == tags::kMiniGameEnter) {
        enterMiniGame(other.Object());
    } else if (tag == tags::kMiniGameExit) {
        leaveMiniGame();
    } else if (tag == tags::kFinishLine) {
        _hapticManager->Vibrate(HapticType::Light);
        // Crossing the line only sends the signal. Completing the game is left to the reward and
        // box branches.
        _signalBus->Fire<OnPlayerFinishStateSignal>();
    } else if (tag == tags::kLevelEndObject) {
        stopAtBox(other.Object());
    } else if (tag == tags::kLevelEndReward) {
        _hapticManager->Vibrate(HapticType::Default);
        _gameManager->GameCompleted();
    } else if (tag == tags::kMiniGamePreparation) {
        _playerManager->Player()->MiniGamePreparation();
    } else if (tag == tags::kLevelEndMoney) {
        _hapticManager->Vibrate(HapticType::Light);
        // An object with this tag must carry a LevelEndMoney, since the result is used without a
        // check.
        other.GetComponent<LevelEndMoney>()->Destroy();
    }
}

void PlayerCollision::enterMiniGame(const SceneObject& entrance) {
    // The MiniGame is expected on the direct parent of the entrance, so the trigger cannot be
    // nested any deeper.
    entrance.Parent()->GetComponent<MiniGame>()->PlayerInMiniGame();
    _hapticManager->Vibrate(HapticType::Light);
    _playerManager->Player()->ChangeState(PlayerStates::Mini);
    _signalBus->Fire<OnMiniGameEnterSignal>();
}

void PlayerCollision::leaveMiniGame() {
    // The state change restores the usual speed before the exit signal makes the manager drop this
    // mini game and choose the next.
    _playerManager->Player()->ChangeState(PlayerStates::Move);
    _hapticManager->Vibrate(HapticType::Light);
    _signalBus->Fire<OnMiniGameExitSignal>();
}

void PlayerCollision::stopAtBox(const SceneObject& box) {
    // Between two lanes the player meets two boxes at once.
    if (_gameManager->GetState() != Corvane::GameState::Game) return;
    _hapticManager->Vibrate(HapticType::Default);
    // The index comes from the part that holds the box, so the box must lie below a LevelEndPart.
    const int lastPassed = box.GetComponentInParent<LevelEndPart>()->GetIndex();
    // Comes before both ways out, so the high score is checked with or without a fever mode.
    _levelEnd->CheckHighScore(lastPassed);
    // When a fever mode is present it takes over from here, and this method does not complete the
    // game itself.
    if (_feverMode) return _feverMode->CheckFeverMode(lastPassed);
    _gameManager->GameCompleted();
}
