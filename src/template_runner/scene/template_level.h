#pragma once

#include "platform/component.h"

class MoneyCollect;
class PlayerManager;
class SignalBus;

namespace Corvane {
class EvolveManager;
class GameManager;
}  // namespace Corvane

/// The one level of the template scene. It is not a numbered level: playing again loads the scene anew.
class TemplateLevel : public Component {
public:
    static void Describe(Fields<TemplateLevel>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager,
                   Ref<Corvane::EvolveManager> evolveManager, Ref<PlayerManager> playerManager);

    void Start();
    void PlayAgain();

private:
    void OnFirstFrame() override;
    void celebrateStage();

    /// Pays for the fever popup's ad.
    Ref<MoneyCollect> _feverPrize;

    Ref<SignalBus> _signalBus;
    Ref<Corvane::GameManager> _gameManager;
    Ref<PlayerManager> _playerManager;
};
