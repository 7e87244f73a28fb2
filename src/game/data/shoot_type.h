/*
 * Lists the shot types a gate can give the runner.
 */
#pragma once

#include "platform/enum_names.h"

namespace game {

enum class EShootType { SINGLE, DOUBLE, TRIPLE };
ENUM_NAMES(EShootType, SINGLE, DOUBLE, TRIPLE)

}  // namespace game
