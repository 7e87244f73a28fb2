#pragma once

#include "common/utilities/mono_singleton.h"

class MiniGameBase;
class PlayerManager;
class SignalBus;

/// Follows the mini game nearest to the player, of those below it that have not been played.
class MiniGameManager : public MonoSingleton<MiniGameManager> {
public:
    void Construct(Ref<SignalBus> signalBus, Ref<PlayerManager> playerManager);

    /// Empty before the run, and after the last one.
    Ref<MiniGameBase> GetActiveMiniGame() const { return _activeMiniGame; }
    /// Chooses anew.
    void SetActiveMiniGame();
    void NextActiveMiniGame();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void onExit();

    Ref<SignalBus> _signalBus;
    Ref<PlayerManager> _playerManager;
    std::vector<Ref<MiniGameBase>> _miniGames;
    Ref<MiniGameBase> _activeMiniGame;
};
