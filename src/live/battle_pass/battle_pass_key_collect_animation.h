#pragma once

#include "live/burst_flight.h"

class BattlePassKeyManager;
class BattlePassManager;
class BattlePassShopButton;

/// The keys that fly into the menu's button when a new level is shown. Their burst pays the pending keys in.
class BattlePassKeyCollectAnimation : public BurstFlight {
public:
    static void Describe(Fields<BattlePassKeyCollectAnimation>& fields);
    void Construct(Ref<BattlePassManager> battlePassManager, Ref<BattlePassKeyManager> keyManager);

    void PlayAnimation(int coinCount);

private:
    void onBurstEnded() override;

    Ref<ParticleSystem> _keyStartParticle;
    Ref<BattlePassShopButton> _battlePassShopButton;

    Ref<BattlePassKeyManager> _keyManager;
};
