#pragma once

#include "platform/service.h"

class BattlePassManager;
class SignalBus;

namespace Corvane {
class LevelManager;
class SaveManager;
}  // namespace Corvane

/// Holds the keys of completed levels back until the key flight brings them in.
class BattlePassKeyManager : public Service {
public:
    static constexpr int DEFAULT_ADD_KEY = 10;

    BattlePassKeyManager(Ref<SignalBus> signalBus, Ref<BattlePassManager> battlePassManager,
                         Ref<Corvane::SaveManager> saveManager);
    void Initialize() override;
    void SetLevelManager(Ref<Corvane::LevelManager> levelManager) { _levelManager = levelManager; }

    void OnLevelComplete() { setPending(_inThisLevelKey + DEFAULT_ADD_KEY); }
    /// Pays the pending keys in, from the second level on.
    void ReceiveKeys();

private:
    void setPending(int count);

    Ref<SignalBus> _signalBus;
    Ref<BattlePassManager> _battlePassManager;
    Ref<Corvane::SaveManager> _saveManager;
    Ref<Corvane::LevelManager> _levelManager;
    int _inThisLevelKey = 0;
};
