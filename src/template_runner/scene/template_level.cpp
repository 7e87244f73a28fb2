/*
 * Ties the scene's signals to the player and the game's flow. Construct does the wiring, the first
 * frame announces the level, and from then on the code only reacts: to buttons, to a pause, to
 * fever mode and to an evolution. Start and PlayAgain can also be called as named operations.
 */
#include "template_runner/scene/template_level.h"

#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "common/signals/reward_signals.h"
#include "framework/evolve/evolve_manager.h"
#include "framework/flow/game_manager.h"
#include "platform/signal_bus.h"
#include "template_runner/level_end/money.h"
#include "template_runner/player/player_manager.h"

void TemplateLevel::Describe(Fields<TemplateLevel>& fields) {
    fields.Add("_feverPrize", &TemplateLevel::_feverPrize)
        .Operation("Start", &TemplateLevel::Start)
        .Operation("PlayAgain", &TemplateLevel::PlayAgain);
}

void TemplateLevel::Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager,
                              Ref<Corvane::EvolveManager> evolveManager, Ref<PlayerManager> playerManager) {
    _signalBus = signalBus;
    _gameManager = gameManager;
    _playerManager = playerManager;
    evolveManager->OnEvolved.Add(this, &TemplateLevel::celebrateStage);
    signalBus->Subscribe<OnRetryLevelButtonClickedSignal>(this, &TemplateLevel::PlayAgain);
    // The player is looked up when the signal comes and not when subscribing, because
    // PlayerManager has none before the first frame.
    signalBus->Subscribe<GamePausedSignal>(this, [this] { _playerManager->Player()->ChangeState(PlayerStates::Idle); });
    signalBus->Subscribe<FeverModeActivateSignal>(
        this, [this] { _feverPrize->StartCollectAnim(_playerManager->Player()->Object().Position()); });
}

void TemplateLevel::OnFirstFrame() {
    // Waiting for the first frame lets parts that subscribe during construction hear this.
    _signalBus->Fire<OnLevelCreatedSignal>();
}

void TemplateLevel::Start() {
    // Outside the Start state the call does nothing, so a repeated one in mid-run can't press the
    // button again.
    if (_gameManager->GetState() == Corvane::GameState::Start) _signalBus->Fire<OnButtonStartClickedSignal>();
}

void TemplateLevel::PlayAgain() {
    _gameManager->ReloadScene();
}

void TemplateLevel::celebrateStage() {
    // An evolution outside the run leaves the player's state alone.
    if (_gameManager->GetState() != Corvane::GameState::Game) return;
    // The spin ends in Move, which would cut a mini game or a slower short.
    const Ref<PlayerBase> player = _playerManager->Player();
    if (player->State() == PlayerStates::Move || player->State() == PlayerStates::None)
        player->ChangeState(PlayerStates::Evolve);
}
