/*
 * Enumerations for the player's input and run states, and the messages about them and about a
 * revive. Each enumeration is followed by a list that repeats its names, so a new value has to be
 * added in both places.
 */
#pragma once

#include "platform/enum_names.h"

enum class PlayerInputState { None, Down, Hold, Up };
ENUM_NAMES(PlayerInputState, None, Down, Hold, Up)

struct OnPlayerInputStateSignal {
    ::PlayerInputState PlayerInputState = ::PlayerInputState::None;
};

namespace game {

enum class EPlayerState { NONE, IDLE, WHIRLING, STOP };
ENUM_NAMES(EPlayerState, NONE, IDLE, WHIRLING, STOP)

struct PlayerStateEvent {
    EPlayerState State = EPlayerState::NONE;
};

struct ReviveEvent {
    /// True revives the runner; false ends the run.
    bool Result = false;
};

}  // namespace game
