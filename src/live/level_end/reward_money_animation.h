#pragma once

#include "live/burst_flight.h"
#include "platform/event.h"

/// Coins that burst out of this object and fly into a money counter.
class RewardMoneyAnimation : public BurstFlight {
public:
    static void Describe(Fields<RewardMoneyAnimation>& fields);

    void PlayAnimation();

    /// Once for each burst, when its coins turn towards the counter.
    Event<> OnMoneyTransitionComplete;

private:
    void onBurstEnded() override { OnMoneyTransitionComplete.Invoke(); }

    Ref<ParticleSystem> _startParticle;
    int _createCount = 4;
};
