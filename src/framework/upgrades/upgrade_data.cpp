/*
 * Binds the members of the upgrade assets and their level ranges to named fields, and picks the
 * value an upgrade starts from. An UpgradeData refers to one value table and one price table, each
 * holding a list of ranges. The condition at the end of its description requires both references
 * to be set.
 */
#include "framework/upgrades/upgrade_data.h"

namespace Corvane {

void PriceRange::Describe(Fields<PriceRange>& fields) {
    fields.Add("LevelRange", &PriceRange::LevelRange).Add("Cost", &PriceRange::Cost);
}

void ValueRange::Describe(Fields<ValueRange>& fields) {
    fields.Add("LevelRange", &ValueRange::LevelRange).Add("Value", &ValueRange::Value);
}

void UpgradePriceRangeData::Describe(Fields<UpgradePriceRangeData>& fields) {
    fields.Add("PriceRanges", &UpgradePriceRangeData::PriceRanges);
}

void UpgradeValueRangeData::Describe(Fields<UpgradeValueRangeData>& fields) {
    fields.Add("IsAddToExistingValue", &UpgradeValueRangeData::IsAddToExistingValue)
        .Add("StartValue", &UpgradeValueRangeData::StartValue)
        .Add("ValueRanges", &UpgradeValueRangeData::ValueRanges);
}

// When adding, StartValue stands for level 1 and the ranges are not read: a StartValue of 10 with
// a first range of 3 gives 10. When setting, the same data gives 3, and an empty list gives 0.
float UpgradeValueRangeData::FirstValue() const {
    if (IsAddToExistingValue) return StartValue;
    return ValueRanges.empty() ? 0 : ValueRanges.front().Value;
}

void UpgradeData::Describe(Fields<UpgradeData>& fields) {
    fields.Add("UpgradeType", &UpgradeData::UpgradeType)
        .Add("Title", &UpgradeData::Title)
        .Add("Icon", &UpgradeData::Icon)
        .Add("UpgradeValueRangeData", &UpgradeData::UpgradeValueRangeData)
        .Add("UpgradePriceRangeData", &UpgradeData::UpgradePriceRangeData)
        .Add("Max", &UpgradeData::Max)
        .Add("MaxValue", &UpgradeData::MaxValue)
        .Add("SaveKeyPrefix", &UpgradeData::SaveKeyPrefix)
        .Require([](const UpgradeData& data) { return data.UpgradeValueRangeData && data.UpgradePriceRangeData; },
                 "an upgrade needs its value ranges and its price ranges");
}

}  // namespace Corvane
