/*
 * Declares the component that keeps the latest pointer state and passes it on over the signal bus.
 */
#pragma once

#include "common/signals/player_signals.h"
#include "platform/component.h"

class SignalBus;

namespace Corvane {
class GameManager;
}

/// Signals what the pointer does during a run.
class PlayerInput : public Component {
public:
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager);

    // Fires even when the state is the same, so Hold repeats on every update.
    void ChangeState(PlayerInputState state);
    PlayerInputState GetInputState() const { return _playerInputState; }

private:
    void OnUpdate() override;

    Ref<SignalBus> _signalBus;
    Ref<Corvane::GameManager> _gameManager;
    PlayerInputState _playerInputState = PlayerInputState::None;
};
