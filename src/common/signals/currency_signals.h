#pragma once

#include "platform/enum_names.h"

namespace Corvane {

/// The names are part of the save keys.
enum class CurrencyType { None, Money, BattlePassKey, SkipIts, Leaderboard };
ENUM_NAMES(CurrencyType, None, Money, BattlePassKey, SkipIts, Leaderboard)

}  // namespace Corvane

namespace game {

enum class EMoneyStackId { NONE, ENDLEVELBOX, LEVELELEMENT, EXPLODE };
ENUM_NAMES(EMoneyStackId, NONE, ENDLEVELBOX, LEVELELEMENT, EXPLODE)

}  // namespace game

struct OnCurrencyChangedSignal {
    Corvane::CurrencyType Type = Corvane::CurrencyType::None;
    /// The amount added, or minus the amount that was asked to be removed.
    float Value = 0;
    float Total = 0;
};

struct OnMoneyTextUpdateSignal {};

/// Money picked up in a run or emptied from the moneybox.
struct OnMoneyResourceChanged {
    /// Before the income stat is applied.
    float Amount = 0;
    game::EMoneyStackId Id = game::EMoneyStackId::NONE;
};

struct SkipItsChangedSignal {
    /// The new total.
    int amount = 0;
};
