/*
 * Keeps no balance in memory: each read goes to the save store, and each change is written there
 * before it is announced. Only the level's earnings live here; they are emptied when a level is
 * created and copied into the reward when one is completed.
 */
#include "framework/save/currency_manager.h"

#include <algorithm>

#include "common/signals/level_signals.h"
#include "framework/save/save_manager.h"
#include "platform/signal_bus.h"

namespace Corvane {
namespace {

/// Leaves a float room to add and multiply.
constexpr float kLargestBalance = 1e18f;

// The enum name is part of the key, so renaming a currency cuts it off from balances already
// saved.
std::string keyOf(CurrencyType type) {
    return CurrencyManager::CURRENCY_KEY + EnumName(type);
}

}  // namespace

CurrencyManager::CurrencyManager(Ref<SignalBus> signalBus, Ref<SaveManager> saveManager)
    : _signalBus(signalBus), _saveManager(saveManager) {}

void CurrencyManager::Initialize() {
    _signalBus->Subscribe<OnLevelCreatedSignal>(this, &CurrencyManager::onLevelCreate);
    _signalBus->Subscribe<OnLevelCompletedSignal>(this, &CurrencyManager::setLevelCompleteRewardMoney);
}

float CurrencyManager::Get(CurrencyType type) const {
    // An absent balance reads as 0. Negative ones are kept, since Add may go below 0.
    return _saveManager->LoadWithin(keyOf(type), 0.0f, -kLargestBalance, kLargestBalance);
}

void CurrencyManager::Add(CurrencyType type, float value) {
    setBalance(type, value, Get(type) + value);
}

void CurrencyManager::Remove(CurrencyType type, float value) {
    setBalance(type, -value, std::max(0.0f, Get(type) - value));
}

void CurrencyManager::AddForLevel(CurrencyType type, float value) {
    // Counted before Add fires the signal, so a listener that asks for the level's earnings sees
    // the new figure.
    _levelEarns[type] += value;
    Add(type, value);
}

void CurrencyManager::RemoveForLevel(CurrencyType type, float value) {
    const auto earned = _levelEarns.find(type);
    if (earned == _levelEarns.end()) return;
    // Earnings of 50 less 20 leave 30, and the balance drops by 20 as well.
    earned->second = std::max(0.0f, earned->second - value);
    Remove(type, value);
}

float CurrencyManager::GetLevelEarn(CurrencyType type) const {
    const auto earned = _levelEarns.find(type);
    return earned == _levelEarns.end() ? 0 : earned->second;
}

void CurrencyManager::setBalance(CurrencyType type, float change, float total) {
    // Saved first, so a listener calling Get receives the same balance that was stored.
    _saveManager->Save(keyOf(type), total);
    _signalBus->Fire(OnCurrencyChangedSignal{type, change, total});
}

}  // namespace Corvane
