/*
 * Announces the entering of states and their wish to be left on the signal bus, while
 * CoreStateManager does the actual switching. CallExit changes nothing by itself: a manager
 * subclass has to answer the event in onStateChanged.
 */
#include "runner/states/core_state.h"

#include "common/signals/level_signals.h"

namespace quelbo::runner {

void CoreState::OnEnter() {
    _isActive = true;
    _signal->Fire(StateEvent{Id, EStateAction::ENTER});
}

void CoreState::CallExit() {
    _signal->Fire(StateEvent{Id, EStateAction::CALL_EXIT});
}

void StateGameInit::OnEnter() {
    CoreState::OnEnter();
    // Dropping the old subscription first keeps it single when the state is entered again.
    _signal->Unsubscribe<OnLevelStartedSignal>(this);
    _signal->Subscribe<OnLevelStartedSignal>(this, &StateGameInit::CallExit);
}

void CoreStateManager::Dispose() {
    if (_signal) _signal->Unsubscribe<StateEvent>(this);
}

void CoreStateManager::SetSignal(Ref<SignalBus> signal) {
    _signal = signal;
    _signal->Subscribe<StateEvent>(this, &CoreStateManager::onStateChanged);
}

void CoreStateManager::SetState(int id) {
    if (_curr && _curr->Id == id) return;
    if (_curr) _curr->OnExit();
    // Set before OnEnter, so that a SetState made in answer to the ENTER event already finds the
    // new state current.
    _curr = createState(id);
    if (_curr) _curr->OnEnter();
}

Ref<CoreState> CoreStateManager::createState(int id) {
    const auto found = list.find(id);
    return found != list.end() ? found->second.get() : nullptr;
}

}  // namespace quelbo::runner
