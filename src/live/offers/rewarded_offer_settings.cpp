/*
 * Binds the offer lists and level thresholds to their field names, and looks up a start offer by
 * its kind. The lists hold references to offers that are assets of their own.
 */
#include "live/offers/rewarded_offer_settings.h"

#include "live/offers/reward_offer_data.h"

void RewardedOfferSettings::Describe(Fields<RewardedOfferSettings>& fields) {
    using Settings = RewardedOfferSettings;
    // The requirement at the end guards the division in RewardOfferManager::GetInGameOffer.
    fields.Add("PopupOfferStartLevel", &Settings::PopupOfferStartLevel)
        .Add("PopupOfferFrequency", &Settings::PopupOfferFrequency)
        .Add("ButtonOfferStartStartLevel", &Settings::ButtonOfferStartStartLevel)
        .Add("ButtonOfferInGameStartLevel", &Settings::ButtonOfferInGameStartLevel)
        .Add("ButtonOfferInGameChangeFrequency", &Settings::ButtonOfferInGameChangeFrequency)
        .Add("_popupOffers", &Settings::_popupOffers)
        .Add("_startOffers", &Settings::_startOffers)
        .Add("_inGameOffers", &Settings::_inGameOffers)
        .Require([](const Settings& settings) { return settings.ButtonOfferInGameChangeFrequency > 0; },
                 "ButtonOfferInGameChangeFrequency must be above 0");
}

Ref<RewardOfferData> RewardedOfferSettings::GetStartOffer(RewardOfferTypes type) const {
    for (const Ref<RewardOfferData>& offer : _startOffers) {
        // The first match wins, so a second start offer of the same kind is never returned. The
        // entries are dereferenced unchecked and must not be null.
        if (offer->RewardOfferType == type) return offer;
    }
    return nullptr;
}
