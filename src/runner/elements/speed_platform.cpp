/*
 * Changes the runner's forward speed while a player's collider is inside the platform's trigger,
 * and checks the multiplier that level data may give.
 */
#include "runner/elements/speed_platform.h"

#include "game/player/player.h"
#include "game/player/player_move.h"

namespace quelbo::runner {

void SpeedPlatform::Describe(Fields<SpeedPlatform>& fields) {
    fields.Add("SpeedMultiplier", &SpeedPlatform::SpeedMultiplier);
}

void SpeedPlatform::OnTriggerEnter(Collider& other) {
    LevelElement::OnTriggerEnter(other);
    // The factor works on the speed at the moment of entry: at 6 with a multiplier of 1.5, the
    // mover is given 9.
    if (other.GetComponent<game::Player>()) _playerMove->SetForwardSpeed(_playerMove->ForwardSpeed() * SpeedMultiplier);
}

void SpeedPlatform::OnTriggerExit(Collider& other) {
    LevelElement::OnTriggerExit(other);
    // The platform keeps no earlier speed; the mover decides what to go back to.
    if (other.GetComponent<game::Player>()) _playerMove->RestoreForwardSpeed();
}

}  // namespace quelbo::runner

void SpeedPlatformData::Describe(Fields<SpeedPlatformData>& fields) {
    // A runner stopped or turned round never reaches the end, and one too fast passes through it.
    constexpr float kFastest = 10;
    // The range leaves out 0 but includes 10, so 0.5 passes as a slowdown, while 0 and 10.5 fail.
    fields.Add("SpeedMultiplier", &SpeedPlatformData::SpeedMultiplier)
        .Require(
            [](const SpeedPlatformData& data) { return data.SpeedMultiplier > 0 && data.SpeedMultiplier <= kFastest; },
            "SpeedMultiplier must lie above 0 and at most 10");
}
