/*
 * Moves the game between its states and tells the rest of the game through signals. Button signals
 * lead to Start or Game, and the results of a run pass through enterAndSignal, which changes the
 * state first and signals after a delay. That early change is also the guard against a second
 * result.
 */
#include "framework/flow/game_manager.h"

#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "platform/scenes.h"
#include "platform/signal_bus.h"

namespace Corvane {

void GameManager::Initialize() {
    _signalBus->Subscribe<OnButtonStartClickedSignal>(this, &GameManager::onButtonStartClicked);
    // Next and retry both lead back to the menu state; the run itself begins with the start
    // button.
    _signalBus->Subscribe<OnNextLevelButtonClickedSignal>(this, &GameManager::OnGameStart);
    _signalBus->Subscribe<OnRetryLevelButtonClickedSignal>(this, &GameManager::OnGameStart);
    Init();
}

void GameManager::ChangeState(GameState state) {
    _gameState = state;
    if (state == GameState::CalendarEnd) _signalBus->Fire<OnCalendarGameEndedSignal>();
}

void GameManager::onButtonStartClicked() {
    // The state changes first, so a listener of the start signal already finds Game.
    ChangeState(GameState::Game);
    _signalBus->Fire<OnLevelStartedSignal>();
}

template <class... Signals>
Task GameManager::enterAndSignal(GameState state, float delay) {
    ChangeState(state);
    co_await Delay(delay);
    // Another change during the delay cancels the signals: after GameFailed(2), a retry one second
    // later sets Start and the failure is not announced. Several signals fire in the order they
    // are listed.
    if (_gameState == state) (_signalBus->Fire<Signals>(), ...);
}

void GameManager::GameCompleted(float delay) {
    // Completing a paused run also drops a pause signal that is still waiting, since the state is
    // no longer Pause.
    if (canComplete()) enterAndSignal<OnLevelCompletedSignal>(GameState::End, delay);
}

void GameManager::GameFailed(float delay) {
    if (_gameState == GameState::Game) enterAndSignal<OnLevelFailedSignal>(GameState::End, delay);
}

void GameManager::GamePaused(float delay) {
    if (_gameState == GameState::Game) enterAndSignal<GamePausedSignal>(GameState::Pause, delay);
}

void GameManager::CalendarGameCompleted(float delay) {
    if (canComplete())
        enterAndSignal<OnCalendarLevelCompletedSignal, OnCalendarGameCompletedSignal>(GameState::CalendarEnd, delay);
}

void GameManager::OnGameRestart() {
    _signalBus->Fire<OnLevelStartedSignal>();
    ChangeState(GameState::Start);
}

void GameManager::OnCalendarGameReloaded() {
    _signalBus->Fire<OnCalendarGameReloadedSignal>();
    ChangeState(GameState::Start);
}

void GameManager::ReloadScene() {
    scenes::Load(scenes::CurrentName());
}

}  // namespace Corvane
