/*
 * Turns level phases, upgrade buttons and reward signals into changes to the shared data, the
 * player and the camera. OnFirstFrame connects the handlers; after that, control arrives through
 * the level callbacks, the buttons or the signal bus. Ropes, whether from the upgrade or a reward,
 * are added to DataCapacity, while fire rate, range and income go to DataShooter, and shoot type
 * and gold mode to PlayerChar. Money is scaled by the income before it is credited.
 */
#include "game/game_manager.h"

#include "common/extensions/value_extensions.h"
#include "common/signals/reward_signals.h"
#include "framework/save/currency_manager.h"
#include "framework/sound/game_sounds.h"
#include "framework/upgrades/upgrade_button.h"
#include "framework/upgrades/upgrade_manager.h"
#include "game/character/player_char.h"
#include "game/data/data_capacity.h"
#include "game/data/data_game.h"
#include "game/data/data_shooter.h"
#include "game/elements/money_stack.h"
#include "game/player/player.h"
#include "game/ropes/ropes.h"
#include "live/offers/reward_offer_data.h"
#include "platform/logging.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "runner/camera/camera_manager.h"

namespace game {

void GameManager::Construct(Ref<DataCapacity> dataCapacity, Ref<DataGame> dataGame, Ref<Player> player,
                            Ref<quelbo::runner::CameraManager> camManager, Ref<DataShooter> dataShooter,
                            Ref<Corvane::CurrencyManager> currencyManager, Ref<PlayerChar> playerChar) {
    _dataCapacity = dataCapacity;
    _dataGame = dataGame;
    _player = player;
    _camManager = camManager;
    _dataShooter = dataShooter;
    _currencyManager = currencyManager;
    _playerChar = playerChar;
}

void GameManager::OnFirstFrame() {
    // Either button may be absent, and then its upgrade is simply not connected.
    if (const auto button = sUpgradeManager->GetButton(Corvane::UpgradeType::AddRope)) {
        button->OnUpgradedEvent.Add(this, &GameManager::onUpgradeAddRope);
    }
    if (const auto button = sUpgradeManager->GetButton(Corvane::UpgradeType::MergeRope)) {
        button->OnUpgradedEvent.Add(this, &GameManager::onUpgradeMerge);
    }
    // Nothing pays money or grants a boost before the scene's first frame; the first level is built after it.
    signal->Subscribe<OnMoneyResourceChanged>(this, &GameManager::onMoneyResourceChanged);
    listenToBoosts();
}

void GameManager::listenToBoosts() {
    signal->Subscribe<OnRopeOfferActivatedSignal>(this, &GameManager::onRewardRopePopup);
    // The lambda unpacks the amount for a handler that takes a plain int. Direct grants arrive
    // here, and so do rope offers, which onRewardRopePopup turns into this signal.
    signal->Subscribe<OnAdditionalRopeActivatedSignal>(
        this, [this](const OnAdditionalRopeActivatedSignal& ropes) { onRewardRopeAmount(ropes.amount); });
    signal->Subscribe<OnDoubleShootActivatedSignal>(this, &GameManager::onRewardBtnDouble);
    signal->Subscribe<OnTripleShootActivatedSignal>(this, &GameManager::onRewardBtnTriple);
    signal->Subscribe<OnGoldWeaponActivatedSignal>(this, &GameManager::onRewardBtnGolden);
    signal->Subscribe<OnSpeedActivatedSignal>(this, &GameManager::onRewardBtnSpeed);
    signal->Subscribe<OnRangeActivatedSignal>(this, &GameManager::onRewardBtnRange);
    signal->Subscribe<OnDoubleIncomeActivatedSignal>(this, &GameManager::onRewardBtnIncome);
}

void GameManager::OnLevelPreCreated() {
    // The player stays hidden while the level is being made. OnLevelCreated shows it again, so the
    // two calls must stay paired.
    _player->Object().SetActive(false);
    _camManager->ChangeCamTo(CameraID::IDLE, 0, 0, Ease::InOutSine);
}

void GameManager::OnLevelCreated() {
    _player->Object().SetActive(true);
    // Puts the offer multiplier back to 1. Without this, the 2 set by onRewardBtnIncome would
    // carry over into the next level.
    GiveRewardIncome(1);
}

void GameManager::OnGameStart() {
    _camManager->ChangeCamTo(CameraID::RUNNER, 1, 0, Ease::InOutSine);
}

void GameManager::OnGameOver() {
    GameSounds::GAME_OVER();
}

Ref<MoneyStack> GameManager::SpawnMoneyStack(EMoneyStackId id, Vec3 position, float moneyAmount) {
    const Ref<SceneObject> prefab = _dataGame->GetPrefabMoneyStack(id);
    // The id is tested as well as the prefab, so `NONE` gives no stack even if the data holds a
    // prefab for it.
    if (id == EMoneyStackId::NONE || !prefab) return nullptr;
    const Ref<MoneyStack> stack = Spawn<MoneyStack>(prefab);
    stack->Object().SetPosition(position);
    stack->AddValue(moneyAmount);
    return stack;
}

void GameManager::GiveRewardIncome(float multiply) {
    // Sets the multiplier instead of multiplying it, so taking the double income twice in one
    // level still gives 2, not 4.
    _dataShooter->Income.RewardOfferMultiply = multiply;
}

void GameManager::onUpgradeAddRope() {
    _dataCapacity->Add(1, 0);
}

void GameManager::onUpgradeMerge() {
    _playerChar->Ropes()->TryMerge(1);
}

void GameManager::onMoneyResourceChanged(const OnMoneyResourceChanged& money) {
    // Zero and negative changes stop here, so a decrease is neither scaled by the income nor
    // announced with the sound.
    if (money.Amount <= 0) return;
    // An amount of 10 at an income of 1.5 credits 15.
    const float earned = money.Amount * _dataShooter->GetIncome();
    // Money from end boxes is credited through AddForLevel and all other kinds through Add, with
    // the same income applied to both.
    if (money.Id == EMoneyStackId::ENDLEVELBOX) {
        _currencyManager->AddForLevel(Corvane::CurrencyType::Money, earned);
    } else {
        _currencyManager->Add(Corvane::CurrencyType::Money, earned);
    }
    GameSounds::MONEY_ADD();
}

void GameManager::onRewardRopePopup(const OnRopeOfferActivatedSignal& offer) {
    logging::Verbose("onRewardRopePopup ");
    // An offer without level data grants nothing. Otherwise its value is rounded down, so 2.7
    // gives 2 ropes, and the ropes are granted by firing the signal that listenToBoosts subscribes
    // to. Calling onRewardRopeAmount here as well would grant them twice.
    if (offer.LevelData)
        signal->Fire(OnAdditionalRopeActivatedSignal{FloatExtension::FloorToInt(offer.LevelData->Value)});
}

void GameManager::onRewardRopeAmount(int amount) {
    logging::Verbose("onRewardRopeAmount  amount {}", amount);
    _dataCapacity->Add(amount, 0);
}

void GameManager::onRewardBtnDouble() {
    logging::Verbose("onRewardBtnDouble ");
    _playerChar->SetShootType(EShootType::DOUBLE);
    _player->PlayParticle("DoubleShootRv");
}

void GameManager::onRewardBtnTriple() {
    logging::Verbose("onRewardBtnTriple ");
    _playerChar->SetShootType(EShootType::TRIPLE);
    _player->PlayParticle("DoubleShootRv");
}

void GameManager::onRewardBtnGolden() {
    _playerChar->SetGoldMode(Char::kWholeLevel);
    _player->PlayParticle("GoldenRv");
}

void GameManager::onRewardBtnSpeed() {
    logging::Verbose("reward speed ");
    // The rate is raised before UpdateWhirlingSpeed is called, so that the update can work from
    // the new value.
    _dataShooter->FireRate.AddValue(_dataGame->RewardOffers.RewardSpeed);
    _playerChar->UpdateWhirlingSpeed();
    _player->PlayParticle("SpeedRv");
}

void GameManager::onRewardBtnRange() {
    _dataShooter->Range.AddValue(_dataGame->RewardOffers.RewardRange);
    _player->PlayParticle("RangeRv");
}

void GameManager::onRewardBtnIncome() {
    GiveRewardIncome(2);
    _player->PlayParticle("IncomeRv");
}

}  // namespace game
