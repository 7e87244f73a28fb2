/*
 * Presents a currency balance as whole skip-its and announces changes with a signal of its own.
 */
#include "framework/skip_its/skip_its_manager.h"

#include "framework/save/currency_manager.h"
#include "platform/signal_bus.h"

using Corvane::CurrencyType;

void SkipItsSettings::Describe(Fields<SkipItsSettings>& fields) {
    fields.Add("_iconButton", &SkipItsSettings::_iconButton);
}

int SkipItsManager::Amount() const {
    constexpr double kMost = std::numeric_limits<int>::max();
    // Clamped as a double, because a float would round 2147483647 up to a value that no int holds.
    // Fractions are cut off: 2.7 counts as 2.
    return static_cast<int>(std::clamp<double>(_currencyManager->Get(CurrencyType::SkipIts), -kMost, kMost));
}

void SkipItsManager::Spend(int amount) {
    if (Has(amount)) Add(-amount);
}

void SkipItsManager::Add(int amount) {
    _currencyManager->Add(CurrencyType::SkipIts, static_cast<float>(amount));
    // Fired after the balance is stored, so Amount() already includes the change.
    _signalBus->Fire(SkipItsChangedSignal{Amount()});
}
