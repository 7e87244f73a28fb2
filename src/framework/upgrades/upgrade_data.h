#pragma once

#include "framework/upgrades/upgrade_type.h"
#include "platform/fields.h"
#include "platform/sprite.h"

namespace Corvane {

struct PriceRange {
    static void Describe(Fields<PriceRange>& fields);

    /// The first and the last level, both included.
    Vec2 LevelRange{0};
    /// What a purchase at one of those levels adds to the price.
    float Cost = 0;
};

struct ValueRange {
    static void Describe(Fields<ValueRange>& fields);

    Vec2 LevelRange{0};
    float Value = 0;
};

class UpgradePriceRangeData : public Asset {
public:
    static void Describe(Fields<UpgradePriceRangeData>& fields);

    float FirstPrice() const { return PriceRanges.empty() ? 0 : PriceRanges.front().Cost; }

    std::vector<PriceRange> PriceRanges;
};

class UpgradeValueRangeData : public Asset {
public:
    static void Describe(Fields<UpgradeValueRangeData>& fields);

    float FirstValue() const;

    /// A purchase adds its range's value; otherwise it sets it.
    bool IsAddToExistingValue = false;
    /// The value at level 1 when adding.
    float StartValue = 0;
    std::vector<ValueRange> ValueRanges;
};

/// Describes one upgrade.
class UpgradeData : public Asset {
public:
    static void Describe(Fields<UpgradeData>& fields);

    bool IsHighestLevel(int level) const { return Max && MaxValue >= 1 && level >= MaxValue; }

    Corvane::UpgradeType UpgradeType = Corvane::UpgradeType::None;
    std::string Title;
    Sprite Icon;
    Ref<Corvane::UpgradeValueRangeData> UpgradeValueRangeData;
    Ref<Corvane::UpgradePriceRangeData> UpgradePriceRangeData;
    /// It ends at level MaxValue.
    bool Max = false;
    int MaxValue = 0;
    /// Keeps its saved values apart from those of another upgrade of the same kind.
    std::string SaveKeyPrefix;
};

}  // namespace Corvane
