#pragma once

#include "platform/fields.h"

class SDKSettingData : public Asset {
public:
    static void Describe(Fields<SDKSettingData>& fields);

    bool IsUpgradeButtonRewardedActive = false;
    /// An upgrade button's ad offer can be taken more than once.
    bool IsInfiniteUpgradeRewarded = false;
    /// Interstitials show from this endless level on, except on the multiples of the interval.
    int InterstitialStartLevel = 0;
    int InterstitialInterval = 2;
    std::string PrivacyUrl;
};
