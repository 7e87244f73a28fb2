#include "runner/elements/speed_platform.h"

#include "game/player/player.h"
#include "game/player/player_move.h"

namespace quelbo::runner {

void SpeedPlatform::Describe(Fields<SpeedPlatform>& fields) {
    fields.Add("SpeedMultiplier", &SpeedPlatform::SpeedMultiplier);
}

void SpeedPlatform::OnTriggerEnter(Collider& other) {
    LevelElement::OnTriggerEnter(other);
    if (other.GetComponent<game::Player>()) _playerMove->SetForwardSpeed(_playerMove->ForwardSpeed() * SpeedMultiplier);
}

void SpeedPlatform::OnTriggerExit(Collider& other) {
    LevelElement::OnTriggerExit(other);
    if (other.GetComponent<game::Player>()) _playerMove->RestoreForwardSpeed();
}

}  // namespace quelbo::runner

void SpeedPlatformData::Describe(Fields<SpeedPlatformData>& fields) {
    fields.Add("SpeedMultiplier", &SpeedPlatformData::SpeedMultiplier);
}
