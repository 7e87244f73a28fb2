#pragma once

#include "platform/service.h"
#include "platform/signal_bus.h"

namespace quelbo::runner {

enum class EStateAction { ENTER, CALL_EXIT };

struct StateEvent {
    int Id = 0;
    EStateAction Action = EStateAction::ENTER;
};

class CoreState : public Tracked, public IDisposable {
public:
    explicit CoreState(Ref<SignalBus> signal) : _signal(std::move(signal)) {}

    virtual void Start() {}
    virtual void OnEnter();
    virtual void OnExit() { _isActive = false; }
    void Dispose() override {}

    /// Asks to be left.
    void CallExit();
    bool IsActive() const { return _isActive; }

    int Id = 0;

protected:
    Ref<SignalBus> _signal;

private:
    bool _isActive = false;
};

/// Asks to be left when the run starts.
class StateGameInit : public CoreState {
public:
    using CoreState::CoreState;

    void OnEnter() override;
};

class StateGameStart : public CoreState {
public:
    using CoreState::CoreState;
};

/// Keeps one of its states entered. A subclass fills the list and decides what follows what.
class CoreStateManager : public Service {
public:
    void Initialize() override { SetState(0); }
    void Dispose() override;

    void SetSignal(Ref<SignalBus> signal);
    /// An id that the list lacks leaves no state entered.
    void SetState(int id);

protected:
    virtual Ref<CoreState> createState(int id);
    virtual void onStateChanged(const StateEvent&) {}

    std::map<int, std::unique_ptr<CoreState>> list;

private:
    Ref<SignalBus> _signal;
    Ref<CoreState> _curr;
};

}  // namespace quelbo::runner
