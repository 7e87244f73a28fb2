#pragma once

#include "live/offers/rewarded_offer_settings.h"
#include "platform/service.h"

class RewardOfferButton;
class RewardOfferPopup;
class SignalBus;

namespace Corvane {
class IAdvertisement;
class LevelManager;
}  // namespace Corvane

/// Knows which offers the current level has, and runs the ad that pays for one.
class RewardOfferManager : public Service {
public:
    void Construct(Ref<RewardedOfferSettings> settings, Ref<Corvane::IAdvertisement> advertisement,
                   Ref<Corvane::LevelManager> levelManager, Ref<SignalBus> signalBus);

    bool IsStartOfferAvailable() const;
    bool IsInGameOfferAvailable() const;
    /// Both are empty when the settings hold no such offer.
    Ref<RewardOfferData> GetStartOffer(RewardOfferTypes type) const { return Settings->GetStartOffer(type); }
    Ref<RewardOfferData> GetInGameOffer() const;
    const RewardedOfferSettings::Offers& GetAvailablePopupOffers() const { return Settings->GetPopupOffers(); }

    /// The offer is applied only if the ad is watched to its end.
    void ClaimOffer(const Ref<RewardOfferData>& offer, RewardOfferButton& button);
    void ClaimOffer(const Ref<RewardOfferData>& offer, RewardOfferPopup& popup);

    Ref<RewardedOfferSettings> Settings;

private:
    template <class Source>
    void claim(const Ref<RewardOfferData>& offer, Ref<Source> source, const char* placement);

    Ref<Corvane::IAdvertisement> _advertisement;
    Ref<Corvane::LevelManager> _levelManager;
    Ref<SignalBus> _signalBus;
};
