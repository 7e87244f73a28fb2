#pragma once

#include "platform/enum_names.h"

namespace game {

enum class ERopesState { NONE, WHIRLING_STARTED, ADD_STARTED, ADD_COMPLETED, MERGE_STARTED, MERGE_COMPLETED };
ENUM_NAMES(ERopesState, NONE, WHIRLING_STARTED, ADD_STARTED, ADD_COMPLETED, MERGE_STARTED, MERGE_COMPLETED)

struct RopesStateEvent {
    ERopesState State = ERopesState::NONE;
};

/// Asks for `Amount` more ropes of `Level`.
struct CapacityEvent {
    int Amount = 0;
    int Level = 0;
};

/// A stack has finished a run of merges.
struct MergeEvent {};

/// Declared on the bus, but nothing fires it.
struct KnotEvent {};

}  // namespace game
