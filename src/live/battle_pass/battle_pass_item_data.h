#pragma once

#include "platform/fields.h"
#include "platform/sprite.h"

/// The values are saved.
enum class BattlePassItemType {
    None = 0,
    Money = 1,
    NoAds = 2,
    SkipIts = 3,
    x2Income = 5,
    DoubleShoot = 7,
    TripleShoot = 8,
    GoldWeapon = 9,
    Rope = 10,
    Speed = 11,
    Range = 12
};
ENUM_NAMES(BattlePassItemType, None, Money, NoAds, SkipIts, x2Income, DoubleShoot, TripleShoot, GoldWeapon, Rope, Speed,
           Range)

struct BattlePassItem {
    static void Describe(Fields<BattlePassItem>& fields);

    BattlePassItemType Type = BattlePassItemType::None;
    /// An amount, or the minutes of a boost.
    float Value = 0;
    /// Empty for no tooltip.
    std::string TooltipMessage;
};

struct BattlePassStep {
    static void Describe(Fields<BattlePassStep>& fields);

    BattlePassItem Free;
    BattlePassItem Paid;
    int RequiredKey = 0;
};

/// How one kind of reward is shown.
struct BattlePassItemResource {
    static void Describe(Fields<BattlePassItemResource>& fields);

    /// `Format` with the value in place of its "{0}".
    std::string TextFor(float value) const;

    Sprite Icon;
    BattlePassItemType Type = BattlePassItemType::None;
    std::string Format;
};

class BattlePassItemData : public Asset {
public:
    static void Describe(Fields<BattlePassItemData>& fields);

    /// Null for a kind that has none; every kind that a step uses has one.
    const BattlePassItemResource* FindResource(BattlePassItemType type) const;

    std::vector<BattlePassStep> Steps;
    std::vector<BattlePassItemResource> ItemResources;
};
