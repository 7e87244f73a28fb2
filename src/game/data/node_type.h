#pragma once

#include "platform/enum_names.h"

namespace game {

/// How a collectable places its knots.
enum class ENodeType { RANDOMIZE, RADIAL };
ENUM_NAMES(ENodeType, RANDOMIZE, RADIAL)

}  // namespace game
