/*
 * Pairs currencies with their icons in an asset that is searched by currency type.
 */
#pragma once

#include "common/signals/currency_signals.h"
#include "platform/fields.h"
#include "platform/sprite.h"

namespace Corvane {

struct CurrencySetting {
    static void Describe(Fields<CurrencySetting>& fields);

    CurrencyType Type = CurrencyType::None;
    Sprite Icon;
};

class CurrencySettings : public Asset {
public:
    static void Describe(Fields<CurrencySettings>& fields);

    /// Null when the currency has no entry.
    const CurrencySetting* Get(CurrencyType type) const;
    // Returns a copy, so changing it does not affect the asset.
    std::vector<CurrencySetting> GetList() const { return _currencySettings; }

private:
    // Nothing here enforces one entry per type; Get takes the first match.
    std::vector<CurrencySetting> _currencySettings;
};

}  // namespace Corvane
