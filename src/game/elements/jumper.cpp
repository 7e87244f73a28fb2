/*
 * Works out where a jump ends, plays the pad's animation, and carries the jump settings between a
 * level record and the live pad. The limits are checked on the record, not on the pad itself.
 */
#include "game/elements/jumper.h"

#include "platform/animator.h"

namespace game {

void Jumper::Describe(Fields<Jumper>& fields) {
    fields.Add("JumpDistance", &Jumper::JumpDistance)
        .Add("JumpPower", &Jumper::JumpPower)
        .Add("JumpDuration", &Jumper::JumpDuration)
        .Add("_animator", &Jumper::_animator);
}

// The landing height is 0 whatever the height of the pad: from (1, 0.5, 20) with a distance of 10
// the runner lands at (1, 0, 30).
Vec3 Jumper::GetJumpPos() const {
    const Vec3 pad = Object().Position();
    return {pad.x, 0, pad.z + JumpDistance};
}

void Jumper::PlayJumpAnim() {
    _animator->SetTrigger("Jump");
}

}  // namespace game

// Both limits include their ends, and a NaN fails the comparisons too. JumpPower has no limit.
void JumperData::Describe(Fields<JumperData>& fields) {
    // A jump back or past the level's end, or one that never lands, leaves the runner with no way on.
    constexpr float kFarthest = 50;
    constexpr float kLongestSeconds = 5;
    fields.Add("JumpDistance", &JumperData::JumpDistance)
        .Add("JumpPower", &JumperData::JumpPower)
        .Add("JumpDuration", &JumperData::JumpDuration)
        .Require([](const JumperData& data) { return data.JumpDistance >= 0 && data.JumpDistance <= kFarthest; },
                 "JumpDistance must lie from 0 to 50")
        .Require([](const JumperData& data) { return data.JumpDuration >= 0 && data.JumpDuration <= kLongestSeconds; },
                 "JumpDuration must lie from 0 to 5");
}

// Keep this in step with saveOwn, or a setting is lost between saving and loading.
void JumperSL::loadOwn(game::Jumper& jumper) const {
    jumper.JumpDistance = Data.JumpDistance;
    jumper.JumpPower = Data.JumpPower;
    jumper.JumpDuration = Data.JumpDuration;
}

void JumperSL::saveOwn(const game::Jumper& jumper) {
    Data.JumpDistance = jumper.JumpDistance;
    Data.JumpPower = jumper.JumpPower;
    Data.JumpDuration = jumper.JumpDuration;
}
