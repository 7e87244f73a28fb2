#pragma once

#include <map>

#include "common/signals/currency_signals.h"
#include "platform/service.h"

class SignalBus;

namespace Corvane {

class SaveManager;

/// The balance of each currency, and what the current level has earned. Every change is saved and then signalled.
class CurrencyManager : public Service {
public:
    static constexpr const char* CURRENCY_KEY = "Currency";

    CurrencyManager(Ref<SignalBus> signalBus, Ref<SaveManager> saveManager);
    void Initialize() override;

    float Get(CurrencyType type) const;
    bool Has(CurrencyType type, float amount) const { return amount <= Get(type); }
    /// A negative value lowers the balance, also below 0.
    void Add(CurrencyType type, float value);
    /// Stops at 0.
    void Remove(CurrencyType type, float value);

    /// These also count towards the level's earnings.
    void AddForLevel(CurrencyType type, float value);
    /// Does nothing when the level has earned none of that currency.
    void RemoveForLevel(CurrencyType type, float value);
    float GetLevelEarn(CurrencyType type) const;

    /// The money earned in the last completed level.
    float RewardMoney() const { return _rewardMoney; }
    float GetLevelCompleteRewardMoney() const { return _rewardMoney; }
    void AddRewardMoney() { Add(CurrencyType::Money, _rewardMoney); }

private:
    void onLevelCreate() { _levelEarns.clear(); }
    void setLevelCompleteRewardMoney() { _rewardMoney = GetLevelEarn(CurrencyType::Money); }
    void setBalance(CurrencyType type, float change, float total);

    Ref<SignalBus> _signalBus;
    Ref<SaveManager> _saveManager;
    std::map<CurrencyType, float> _levelEarns;
    float _rewardMoney = 0;
};

}  // namespace Corvane
