#pragma once

#include "platform/fields.h"
#include "platform/service.h"
#include "platform/sprite.h"

class SignalBus;

namespace Corvane {
class CurrencyManager;
}

class SkipItsSettings : public Asset {
public:
    static void Describe(Fields<SkipItsSettings>& fields);

    /// What a rewarded-ad button shows while a skip-it would pay for it.
    Sprite GetButtonIcon() const { return _iconButton; }

private:
    Sprite _iconButton;
};

/// Skip-its are the currency that stands in for watching a rewarded ad.
class SkipItsManager : public Service {
public:
    SkipItsManager(Ref<SkipItsSettings> settings, Ref<SignalBus> signalBus,
                   Ref<Corvane::CurrencyManager> currencyManager)
        : _settings(settings), _signalBus(signalBus), _currencyManager(currencyManager) {}

    int Amount() const;
    bool Has(int amount) const { return Amount() >= amount; }
    /// Does nothing with too few.
    void Spend(int amount);
    /// A negative amount removes.
    void Add(int amount);
    Ref<SkipItsSettings> Settings() const { return _settings; }

private:
    Ref<SkipItsSettings> _settings;
    Ref<SignalBus> _signalBus;
    Ref<Corvane::CurrencyManager> _currencyManager;
};
