#pragma once

#include "platform/enum_names.h"

namespace Corvane {

/// The names are part of the save keys.
enum class UpgradeType { None, Evolve, FireRate, Power, Range, Income, AddRope, MergeRope };
ENUM_NAMES(UpgradeType, None, Evolve, FireRate, Power, Range, Income, AddRope, MergeRope)

}  // namespace Corvane
