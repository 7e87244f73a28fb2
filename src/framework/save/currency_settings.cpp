/*
 * Looks up a currency's settings by a linear search of the asset's list.
 */
#include "framework/save/currency_settings.h"

#include <algorithm>

namespace Corvane {

void CurrencySetting::Describe(Fields<CurrencySetting>& fields) {
    fields.Add("Type", &CurrencySetting::Type).Add("Icon", &CurrencySetting::Icon);
}

void CurrencySettings::Describe(Fields<CurrencySettings>& fields) {
    fields.Add("_currencySettings", &CurrencySettings::_currencySettings);
}

const CurrencySetting* CurrencySettings::Get(CurrencyType type) const {
    // With duplicates the first entry wins. The result points into the list, so it is valid only
    // while the list is unchanged.
    const auto found = std::ranges::find(_currencySettings, type, &CurrencySetting::Type);
    return found == _currencySettings.end() ? nullptr : &*found;
}

}  // namespace Corvane
