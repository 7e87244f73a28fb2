/*
 * Keeps a list of the mini games still to be played and points at the one nearest to the player.
 * The start of a level makes the first choice, and each exit signal drops the active game and
 * chooses again.
 */
#include "template_runner/mini_games/mini_game_manager.h"

#include "common/signals/level_signals.h"
#include "common/signals/template_runner_signals.h"
#include "platform/signal_bus.h"
#include "template_runner/mini_games/mini_game.h"
#include "template_runner/mini_games/nearest.h"
#include "template_runner/player/player_manager.h"

void MiniGameManager::Construct(Ref<SignalBus> signalBus, Ref<PlayerManager> playerManager) {
    _signalBus = signalBus;
    _playerManager = playerManager;
}

void MiniGameManager::OnEnable() {
    _signalBus->Subscribe<OnLevelStartedSignal>(this, &MiniGameManager::SetActiveMiniGame);
    _signalBus->Subscribe<OnMiniGameExitSignal>(this, &MiniGameManager::onExit);
}

void MiniGameManager::OnDisable() {
    _signalBus->Unsubscribe<OnLevelStartedSignal, OnMiniGameExitSignal>(this);
}

void MiniGameManager::OnFirstFrame() {
    _miniGames = Object().GetComponentsInChildren<MiniGameBase>();
    // NearestTo takes the first of equals, so this order decides only between games at the same
    // distance from the player.
    std::ranges::stable_sort(_miniGames, {}, [this](const Ref<MiniGameBase>& miniGame) {
        return glm::distance(Vec2(miniGame->Object().Position()), Vec2(Object().Position()));
    });
}

void MiniGameManager::SetActiveMiniGame() {
    _activeMiniGame = NearestTo(_playerManager->Player()->Object().Position(), _miniGames);
}

void MiniGameManager::NextActiveMiniGame() {
    // The change itself happens in onExit, which hears this signal like any other subscriber.
    _signalBus->Fire<OnMiniGameExitSignal>();
}

void MiniGameManager::onExit() {
    // The finished game must leave the list first, or it could be chosen again as the nearest.
    std::erase(_miniGames, _activeMiniGame);
    SetActiveMiniGame();
}
