#pragma once

#include "platform/enum_names.h"

// Offers, and the boosts and other rewards that they and the battle pass grant.

enum class RewardOfferTypes {
    None,
    Double_Gun,
    Double_Shoot,
    Double_Income,
    Double_Power,
    Rope,
    Speed,
    Range,
    Moneybox,
    Revive
};
ENUM_NAMES(RewardOfferTypes, None, Double_Gun, Double_Shoot, Double_Income, Double_Power, Rope, Speed, Range, Moneybox,
           Revive)

struct OnRewardOfferPanelClickedSignal {
    RewardOfferTypes RewardOfferType = RewardOfferTypes::None;
};

struct OnDoubleShootActivatedSignal {};
struct OnTripleShootActivatedSignal {};
struct OnDoubleIncomeActivatedSignal {};
struct OnGoldWeaponActivatedSignal {};
struct OnSpeedActivatedSignal {};
struct OnRangeActivatedSignal {};

struct OnAdditionalRopeActivatedSignal {
    int amount = 0;
};

struct NoAdsStateSignal {
    /// True when ads are off.
    bool state = false;
};

struct FeverModePopUpActivateSignal {};
struct FeverModeActivateSignal {};
struct FeverReviveCompleteSignal {};

/// Keys were spent or the step changed.
struct BattlePassSetUpdateSignal {};

struct BattlePassKeyAddedSignal {
    bool animate = false;
};

/// The values are saved.
enum class PetType { None, Pet1, Pet2, Pet3, Pet4, Pet5, Pet6 };
ENUM_NAMES(PetType, None, Pet1, Pet2, Pet3, Pet4, Pet5, Pet6)

struct PetSelectedSignal {
    PetType type = PetType::None;
};
