#pragma once

#include "platform/service.h"

class BattlePassManager;
class RewardOfferPopup;
class SignalBus;

namespace race {
class UIRaceEvent;
}

namespace Corvane {

class RateUsManager;

/// Decides what meets the player on the start screen of a regular level: the store review, or else the offers.
class OfferManager : public Service {
public:
    OfferManager(Ref<SignalBus> signalBus, Optional<RateUsManager> rateUsManager);
    void Construct(Optional<race::UIRaceEvent> raceEvent, Optional<RewardOfferPopup> rewardOfferPopup,
                   Optional<BattlePassManager> battlePassManager);

    void OnGameStart(bool isCalendarLevel);

private:
    void checkOffers();
    void showOffers();

    Ref<race::UIRaceEvent> _raceEvent;
    Ref<RewardOfferPopup> _rewardOfferPopup;
    Ref<RateUsManager> _rateUsManager;
    Ref<BattlePassManager> _battlePassManager;
};

}  // namespace Corvane
