/*
 * Decides by the endless level whether button offers are due and which in-game offer has its turn,
 * and puts a rewarded ad between a claim and its reward. Both ClaimOffer overloads lead to claim,
 * which shows the ad and applies the offer from the ad's callback. Construct must run first, since
 * the other methods use the services it stores.
 */
#include "live/offers/reward_offer_manager.h"

#include "framework/facades/advertisement.h"
#include "framework/levels/level_manager.h"
#include "live/offers/reward_offer_button.h"
#include "live/offers/reward_offer_data.h"
#include "live/offers/reward_offer_popup.h"
#include "platform/signal_bus.h"
#include "platform/toast.h"

void RewardOfferManager::Construct(Ref<RewardedOfferSettings> settings, Ref<Corvane::IAdvertisement> advertisement,
                                   Ref<Corvane::LevelManager> levelManager, Ref<SignalBus> signalBus) {
    Settings = settings;
    _advertisement = advertisement;
    _levelManager = levelManager;
    _signalBus = signalBus;
}

bool RewardOfferManager::IsStartOfferAvailable() const {
    return _levelManager->GetEndlessLevelIndex() >= Settings->ButtonOfferStartStartLevel;
}

bool RewardOfferManager::IsInGameOfferAvailable() const {
    return _levelManager->GetEndlessLevelIndex() >= Settings->ButtonOfferInGameStartLevel;
}

Ref<RewardOfferData> RewardOfferManager::GetInGameOffer() const {
    const RewardedOfferSettings::Offers offers = Settings->GetInGameOffers();
    if (offers.empty()) return nullptr;
    // Levels before the start count as 0 and get the first offer. A negative quotient would become
    // a huge unsigned number in the modulo and pick an arbitrary offer.
    const int levels = std::max(_levelManager->GetEndlessLevelIndex() - Settings->PopupOfferStartLevel, 0);
    // With a start of 2, a frequency of 10 and three offers, level 25 gives 23 / 10 = 2, the third
    // offer, and level 32 gives 3 % 3 = 0, the first again. The settings require a frequency above
    // 0, which this division relies on.
    return offers[levels / Settings->ButtonOfferInGameChangeFrequency % offers.size()];
}

template <class Source>
void RewardOfferManager::claim(const Ref<RewardOfferData>& offer, Ref<Source> source, const char* placement) {
    if (!_advertisement->IsRewardedReady()) return toast::Show("Rewarded is not ready");
    // The captures are copies because the result may come after this call has returned, and the
    // popup clears its own reference to the offer when it hides.
    const auto apply = [offer, source, signalBus = _signalBus](Corvane::RewardedState result) {
        // The type of the source picks the ApplyReward overload. If the source tests empty by now,
        // nothing is granted.
        if (result == Corvane::RewardedState::OnSuccess && source) offer->ApplyReward(*source, *signalBus);
    };
    _advertisement->ShowRewarded(apply, placement, EnumName(offer->RewardOfferType));
}

void RewardOfferManager::ClaimOffer(const Ref<RewardOfferData>& offer, RewardOfferButton& button) {
    // The template argument is spelled out because it can't be deduced from a plain pointer.
    claim<RewardOfferButton>(offer, &button, "reward_offer_button");
}

void RewardOfferManager::ClaimOffer(const Ref<RewardOfferData>& offer, RewardOfferPopup& popup) {
    claim<RewardOfferPopup>(offer, &popup, "reward_offer_popup");
}
