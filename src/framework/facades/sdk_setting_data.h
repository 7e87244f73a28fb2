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

/// A record of the game's identifiers with the game-analytics and social services, which are configured on their own.
class SDKKeyIdentifierData : public Asset {
public:
    static void Describe(Fields<SDKKeyIdentifierData>& fields);

    std::string AndroidGameId, AndroidSdkKey;
    std::string IosGameId, IosSdkKey;
    std::string SocialAppName, SocialAppId, SocialClientToken;
};
