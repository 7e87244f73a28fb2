#pragma once

#include "live/battle_pass/battle_pass_item_data.h"
#include "platform/service.h"

class BattlePassButton;
class BattlePassKeyCollectAnimation;
class SignalBus;
class SkipItsManager;

namespace Corvane {
class CurrencyManager;
class IAdvertisement;
class IAnalytics;
class SaveManager;
}  // namespace Corvane

struct BattlePassRewardClaimedSignal {
    Ref<BattlePassButton> Button;
};

/// The keys in hand and the player's place on the ladder of rewards.
class BattlePassManager : public Service {
public:
    BattlePassManager(Ref<SignalBus> signalBus, Ref<BattlePassItemData> data, Ref<Corvane::SaveManager> saveManager,
                      Ref<Corvane::CurrencyManager> currencyManager, Ref<Corvane::IAdvertisement> advertisement,
                      Ref<Corvane::IAnalytics> analytics, Ref<SkipItsManager> skipItsManager);

    /// `animate` leaves the menu's counter to the key flight.
    void AddKey(int value, bool animate);
    void RemoveKey(int value);
    int GetBattlePassKeyCount() const { return _totalBattlePassKeyCount; }
    bool HasEnoughKeyForCurrentStep() const { return _totalBattlePassKeyCount >= GetCurrentStep().RequiredKey; }

    /// Grants the button's reward without looking at the price.
    void Claim(Ref<BattlePassButton> button, bool isCheckNextStep);
    /// Pays for the current step and moves on, if the keys cover it.
    void CheckNextStep();
    /// Moves on for free; does nothing on the last step.
    void NextStep();

    const BattlePassStep& GetCurrentStep() const { return _data->Steps[_currentProgressStepIndex]; }
    int GetStepLevelIndex() const { return _currentProgressStepIndex; }
    /// The number that the player sees.
    int GetStepLevel() const { return _currentProgressStepIndex + 1; }
    /// The last step has been claimed in this season.
    bool IsStepEnded() const { return _isStepEnded; }
    void SetStepEnded(bool isEnded);

    /// Starts the key flight, except at the first call of an app run, when no level lies behind the player.
    void AddStartKeys();
    void SetKeyCollectAnimation(Ref<BattlePassKeyCollectAnimation> animation) { _keyCollectAnimation = animation; }

    const BattlePassItemResource* GetItemResource(BattlePassItemType type) const { return _data->FindResource(type); }

private:
    int lastIndex() const { return static_cast<int>(_data->Steps.size()) - 1; }
    void load();
    void setKeyCount(int count);
    void grant(const BattlePassItem& item);

    Ref<SignalBus> _signalBus;
    Ref<BattlePassItemData> _data;
    Ref<Corvane::SaveManager> _saveManager;
    Ref<Corvane::CurrencyManager> _currencyManager;
    Ref<Corvane::IAdvertisement> _advertisement;
    Ref<Corvane::IAnalytics> _analytics;
    Ref<SkipItsManager> _skipItsManager;
    Ref<BattlePassKeyCollectAnimation> _keyCollectAnimation;

    int _totalBattlePassKeyCount = 1;
    int _currentProgressStepIndex = 0;
    bool _isStepEnded = false;
    bool _isFirstOpen = true;
};
