/*
 * Turns the pointer's state into signals on each update while the game state is Game.
 */
#include "game/player/player_input.h"

#include "framework/flow/game_manager.h"
#include "platform/input.h"
#include "platform/signal_bus.h"

void PlayerInput::Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager) {
    _signalBus = signalBus;
    _gameManager = gameManager;
}

void PlayerInput::ChangeState(PlayerInputState state) {
    _playerInputState = state;
    _signalBus->Fire(OnPlayerInputStateSignal{state});
}

void PlayerInput::OnUpdate() {
    if (_gameManager->GetState() != Corvane::GameState::Game) return;
    // Separate checks, so one frame can send both Down and Hold. Down goes first, as PlayerMove
    // takes its drag start from it.
    if (input::PointerDown()) ChangeState(PlayerInputState::Down);
    if (input::PointerHeld()) ChangeState(PlayerInputState::Hold);
    if (input::PointerUp()) {
        ChangeState(PlayerInputState::Up);
        ChangeState(PlayerInputState::None);
    }
}
