/*
 * Defines the gate types; the macro repeats every enumerator to name it.
 */
#pragma once

#include "platform/enum_names.h"

namespace Corvane {

enum class GateType { None, Damage, Fire_Rate, Range, Income, Golden };
ENUM_NAMES(GateType, None, Damage, Fire_Rate, Range, Income, Golden)

}  // namespace Corvane
