/*
 * Chooses what to show when a regular level is created; calendar levels are passed over. A review
 * request that is ready takes the whole turn, otherwise the race panel and the reward offer each
 * get their chance. The collaborators are optional, so each is tested before use.
 */
#include "live/offers/offer_manager.h"

#include "common/signals/level_signals.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "live/offers/rate_us_manager.h"
#include "live/offers/reward_offer_popup.h"
#include "live/race/ui_race_event.h"
#include "platform/signal_bus.h"

namespace Corvane {

OfferManager::OfferManager(Ref<SignalBus> signalBus, Optional<RateUsManager> rateUsManager)
    : _rateUsManager(rateUsManager) {
    signalBus->Subscribe<OnLevelCreatedSignal>(
        this, [this](const OnLevelCreatedSignal& level) { OnGameStart(level.isCalendarLevel); });
}

void OfferManager::Construct(Optional<race::UIRaceEvent> raceEvent, Optional<RewardOfferPopup> rewardOfferPopup,
                             Optional<BattlePassManager> battlePassManager) {
    _raceEvent = raceEvent;
    _rewardOfferPopup = rewardOfferPopup;
    _battlePassManager = battlePassManager;
}

void OfferManager::OnGameStart(bool isCalendarLevel) {
    if (!isCalendarLevel) checkOffers();
}

void OfferManager::checkOffers() {
    if (_rateUsManager && _rateUsManager->IsReady()) {
        _rateUsManager->Show();
    } else {
        showOffers();
    }
}

void OfferManager::showOffers() {
    // Does not rule out the reward offer below: both can open on the same level.
    if (_raceEvent && _raceEvent->IsReady()) _raceEvent->ShowPanel(false);

    // Runs when the reward popup calls back, or at once when no popup is shown.
    const auto addStartKeys = [battlePass = _battlePassManager] {
        if (battlePass) battlePass->AddStartKeys();
    };
    if (_rewardOfferPopup && _rewardOfferPopup->IsReady()) {
        _rewardOfferPopup->Show(addStartKeys);
    } else {
        addStartKeys();
    }
}

}  // namespace Corvane
