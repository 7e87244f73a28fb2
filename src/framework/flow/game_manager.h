#pragma once

#include "platform/enum_names.h"
#include "platform/service.h"
#include "platform/task.h"

class SignalBus;

namespace Corvane {

enum class GameState {
    /// The menu before the run.
    Start,
    Game,
    /// The run is held before its end; nothing leads back to Game.
    Pause,
    End,
    CalendarEnd,
};
ENUM_NAMES(GameState, Start, Game, Pause, End, CalendarEnd)

/// Holds the one game state, and turns taps and the results of a run into the level signals.
class GameManager : public Service {
public:
    void Construct(Ref<SignalBus> signalBus) { _signalBus = signalBus; }
    void Initialize() override;

    GameState GetState() const { return _gameState; }
    void ChangeState(GameState state);
    void Init() { ChangeState(GameState::Start); }
    void OnGameStart() { ChangeState(GameState::Start); }

    /// These four change the state at once and signal after `delay` seconds of scaled time, if that state still holds.
    /// They are ignored outside a run; a paused run can only be completed.
    void GameCompleted(float delay = 0);
    void GameFailed(float delay = 0);
    void GamePaused(float delay = 0);
    void CalendarGameCompleted(float delay = 0);

    void OnGameRestart();
    void OnCalendarGameReloaded();
    void ReloadScene();

private:
    bool canComplete() const { return _gameState == GameState::Game || _gameState == GameState::Pause; }
    void onButtonStartClicked();
    template <class... Signals>
    Task enterAndSignal(GameState state, float delay);

    Ref<SignalBus> _signalBus;
    GameState _gameState = GameState::Start;
};

}  // namespace Corvane
