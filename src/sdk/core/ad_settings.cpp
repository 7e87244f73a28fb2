/*
 * Ties the settings' members to the names under which content stores them, and tells whether
 * bidding is configured for a type of ad. The strings are the stored keys: a member can be renamed
 * freely, but a changed string no longer matches existing content.
 */
#include "sdk/core/ad_settings.h"

namespace Karvel {

void PlayOnPosition::Describe(Fields<PlayOnPosition>& fields) {
    fields.Add("useScreenPositioning", &PlayOnPosition::useScreenPositioning)
        .Add("playOnLogoAnchor", &PlayOnPosition::playOnLogoAnchor)
        .Add("playOnLogoOffset", &PlayOnPosition::playOnLogoOffset)
        .Add("playOnLogoSize", &PlayOnPosition::playOnLogoSize);
}

// A new setting needs an entry here, or it keeps its default whatever the content holds. The ids
// of both platforms are listed, although the accessors read the AOS_ ones; iOS_storeID has no
// accessor and is read directly by PlayOn when it starts the service.
void AdSettings::Describe(Fields<AdSettings>& fields) {
    fields.Add("initializeOnLoad", &AdSettings::initializeOnLoad)
        .Add("showBannerOnLoad", &AdSettings::showBannerOnLoad)
        .Add("adInitializationOrder", &AdSettings::adInitializationOrder)
        .Add("adInitializationDelay", &AdSettings::adInitializationDelay)
        .Add("interstitialInterval", &AdSettings::interstitialInterval)
        .Add("resetTimerOnRewarded", &AdSettings::resetTimerOnRewarded)
        .Add("bannerPosition", &AdSettings::bannerPosition)
        .Add("AOS_IS_AdUnitID", &AdSettings::AOS_IS_AdUnitID)
        .Add("AOS_RV_AdUnitID", &AdSettings::AOS_RV_AdUnitID)
        .Add("AOS_BN_AdUnitID", &AdSettings::AOS_BN_AdUnitID)
        .Add("AOS_APS_AppID", &AdSettings::AOS_APS_AppID)
        .Add("AOS_APS_IS_SlotID", &AdSettings::AOS_APS_IS_SlotID)
        .Add("AOS_APS_RV_SlotID", &AdSettings::AOS_APS_RV_SlotID)
        .Add("AOS_APS_BN_SlotID", &AdSettings::AOS_APS_BN_SlotID)
        .Add("AOS_PlayOnApiKey", &AdSettings::AOS_PlayOnApiKey)
        .Add("AOS_AdvertyApiKey", &AdSettings::AOS_AdvertyApiKey)
        .Add("iOS_IS_AdUnitID", &AdSettings::iOS_IS_AdUnitID)
        .Add("iOS_RV_AdUnitID", &AdSettings::iOS_RV_AdUnitID)
        .Add("iOS_BN_AdUnitID", &AdSettings::iOS_BN_AdUnitID)
        .Add("iOS_APS_AppID", &AdSettings::iOS_APS_AppID)
        .Add("iOS_APS_IS_SlotID", &AdSettings::iOS_APS_IS_SlotID)
        .Add("iOS_APS_RV_SlotID", &AdSettings::iOS_APS_RV_SlotID)
        .Add("iOS_APS_BN_SlotID", &AdSettings::iOS_APS_BN_SlotID)
        .Add("iOS_PlayOnApiKey", &AdSettings::iOS_PlayOnApiKey)
        .Add("iOS_storeID", &AdSettings::iOS_storeID)
        .Add("iOS_AdvertyApiKey", &AdSettings::iOS_AdvertyApiKey)
        .Add("showPlayOnAfterInterstitial", &AdSettings::showPlayOnAfterInterstitial)
        .Add("playOnInterstitialCount", &AdSettings::playOnInterstitialCount)
        .Add("initializeAdvertyOnAwake", &AdSettings::initializeAdvertyOnAwake)
        .Add("playOnPosition", &AdSettings::playOnPosition);
}

// Takes two steps: the app id must be set, and then the slot of the given type. A filled slot
// without an app id counts for nothing, and an app id with an empty rewarded slot gives false for
// Rewarded but may still give true for Banner.
bool AdSettings::HasAPSKey(AdType type) const {
    if (!HasAPSKey()) return false;
    switch (type) {
        case AdType::Banner: return !apsBannerSlotId().empty();
        case AdType::Interstitial: return !apsInterstitialSlotId().empty();
        case AdType::Rewarded: return !apsRewardedSlotId().empty();
        // Combined types end here: Banner | Rewarded is 1 | 4 = 5, which matches no case, so the
        // answer is false even with both slots set.
        default: return false;
    }
}

}  // namespace Karvel
