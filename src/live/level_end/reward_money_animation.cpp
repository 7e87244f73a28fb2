/*
 * Sets the shape of the coin burst, in which coins scatter 100 to 200 units, and leaves the flight
 * to the base class.
 */
#include "live/level_end/reward_money_animation.h"

#include "platform/particles.h"

void RewardMoneyAnimation::Describe(Fields<RewardMoneyAnimation>& fields) {
    fields.Add("_startParticle", &RewardMoneyAnimation::_startParticle)
        .Add("_createCount", &RewardMoneyAnimation::_createCount);
}

void RewardMoneyAnimation::PlayAnimation() {
    constexpr Burst kBurst{.MinDistance = 100, .MaxDistance = 200, .MinSeconds = 0.75f, .MaxSeconds = 0.75f};
    launch(_createCount, kBurst, _startParticle);
}
