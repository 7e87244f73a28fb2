#pragma once

#include "common/signals/currency_signals.h"
#include "game/data/shoot_type.h"
#include "runner/core/core_game_manager.h"

struct OnRopeOfferActivatedSignal;

namespace Corvane {
class CurrencyManager;
}

namespace quelbo::runner {
class CameraManager;
}

namespace game {

class DataCapacity;
class DataGame;
class DataShooter;
class MoneyStack;
class Player;
class PlayerChar;

/// Leads the camera and the runner through a level's phases, credits the money of a run, and applies what upgrades and
/// rewards grant. A boost lasts for the level; one that should last longer is fired again by its source.
class GameManager : public quelbo::runner::CoreGameManager {
public:
    void Construct(Ref<DataCapacity> dataCapacity, Ref<DataGame> dataGame, Ref<Player> player,
                   Ref<quelbo::runner::CameraManager> camManager, Ref<DataShooter> dataShooter,
                   Ref<Corvane::CurrencyManager> currencyManager, Ref<PlayerChar> playerChar);

    void OnLevelPreCreated() override;
    void OnLevelCreated() override;
    void OnGameStart() override;
    void OnGameOver() override;

    /// Empty for `NONE` and for a kind without a template.
    Ref<MoneyStack> SpawnMoneyStack(EMoneyStackId id, Vec3 position, float moneyAmount);
    void GiveRewardIncome(float multiply);

private:
    void OnFirstFrame() override;
    void listenToBoosts();

    void onUpgradeAddRope();
    void onUpgradeMerge();
    void onMoneyResourceChanged(const OnMoneyResourceChanged& money);

    void onRewardRopePopup(const OnRopeOfferActivatedSignal& offer);
    void onRewardRopeAmount(int amount);
    void onRewardBtnDouble();
    void onRewardBtnTriple();
    void onRewardBtnGolden();
    void onRewardBtnSpeed();
    void onRewardBtnRange();
    void onRewardBtnIncome();

    Ref<DataCapacity> _dataCapacity;
    Ref<DataGame> _dataGame;
    Ref<Player> _player;
    Ref<quelbo::runner::CameraManager> _camManager;
    Ref<DataShooter> _dataShooter;
    Ref<Corvane::CurrencyManager> _currencyManager;
    Ref<PlayerChar> _playerChar;
};

}  // namespace game
