#pragma once

#include <vector>

#include "common/signals/reward_signals.h"
#include "platform/fields.h"

class RewardOfferData;

/// Which offers there are, and from which endless level on.
class RewardedOfferSettings : public Asset {
public:
    using Offers = std::vector<Ref<RewardOfferData>>;

    static void Describe(Fields<RewardedOfferSettings>& fields);

    const Offers& GetPopupOffers() const { return _popupOffers; }
    Offers GetStartOffers() const { return _startOffers; }
    Offers GetInGameOffers() const { return _inGameOffers; }
    /// Empty when no start offer is of that kind.
    Ref<RewardOfferData> GetStartOffer(RewardOfferTypes type) const;

    /// The in-game offers take their turns from this level too.
    int PopupOfferStartLevel = 2;
    int PopupOfferFrequency = 1;
    int ButtonOfferStartStartLevel = 5;
    int ButtonOfferInGameStartLevel = 2;
    int ButtonOfferInGameChangeFrequency = 10;

private:
    Offers _popupOffers;
    Offers _startOffers;
    Offers _inGameOffers;
};
