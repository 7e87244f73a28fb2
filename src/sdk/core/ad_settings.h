/*
 * Holds the configuration of the ads, with defaults that apply until content or a download
 * replaces them. Callers go through the accessors for ids and keys, which settle the choice of
 * platform in one place, and an empty id means that the format is not configured. The ad types are
 * bits, so that sets of them fit in one value, and the initialization orders are built from the
 * same bits.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/ad_mediation.h"
#include "platform/audio_logo_ads.h"

namespace Karvel {

// Each type has a bit of its own, and All is 1 | 2 | 4 = 7. A new type needs the next free bit and
// a larger All.
enum class AdType : uint8_t { Banner = 1, Interstitial = 2, Rewarded = 4, All = 7 };

constexpr AdType operator|(AdType a, AdType b) {
    return AdType(uint8_t(a) | uint8_t(b));
}
constexpr AdType operator&(AdType a, AdType b) {
    return AdType(uint8_t(a) & uint8_t(b));
}
// The mask drops the five bits that stand for no type: for Interstitial, ~2 is 253 in eight bits,
// and 253 & 7 leaves 5, which is Banner and Rewarded.
constexpr AdType operator~(AdType a) {
    return AdType(~uint8_t(a)) & AdType::All;
}
// True only if the whole of `types` is in the set: Banner | Rewarded does not include All, since 5
// & 7 is 5 and not 7.
constexpr bool Includes(AdType set, AdType types) {
    return (set & types) == types;
}

/// Three bits for each place, the first place highest; of the three, the lowest is the banner's.
enum class AdInitializationOrder : uint16_t {
    // 161 is 010 100 001 in binary, so 2, 4, 1: the AdType values of interstitial, rewarded and
    // banner in turn. Three places take nine bits, hence the 16-bit base.
    Inter_Reward_Banner = 161,
    Inter_Banner_Reward = 140,
    Reward_Inter_Banner = 273,
    Reward_Banner_Inter = 266,
    Banner_Inter_Reward = 84,
    Banner_Reward_Inter = 98,
};
ENUM_NAMES(AdInitializationOrder, Inter_Reward_Banner, Inter_Banner_Reward, Reward_Inter_Banner, Reward_Banner_Inter,
           Banner_Inter_Reward, Banner_Reward_Inter)

struct PlayOnPosition {
    static void Describe(Fields<PlayOnPosition>& fields);

    // When set, PlayOn refuses to link the logo to a rectangle, and the three values below place
    // it alone.
    bool useScreenPositioning = false;
    LogoAnchor playOnLogoAnchor = LogoAnchor::TopLeft;
    IVec2 playOnLogoOffset{0, 150};
    int playOnLogoSize = 64;
};

/// The ids and keys are the backup for those that the app-settings download brings. Only the Android ones are used.
struct AdSettings {
    static void Describe(Fields<AdSettings>& fields);

    // These return references into the settings, so a caller that keeps one sees later changes and
    // must not outlive the object.
    const std::string& interstitialAdUnitId() const { return AOS_IS_AdUnitID; }
    const std::string& rewardedAdUnitId() const { return AOS_RV_AdUnitID; }
    const std::string& bannerAdUnitId() const { return AOS_BN_AdUnitID; }
    const std::string& playOnAPIKey() const { return AOS_PlayOnApiKey; }
    const std::string& advertyApiKey() const { return AOS_AdvertyApiKey; }
    const std::string& apsAppId() const { return AOS_APS_AppID; }
    const std::string& apsInterstitialSlotId() const { return AOS_APS_IS_SlotID; }
    const std::string& apsRewardedSlotId() const { return AOS_APS_RV_SlotID; }
    const std::string& apsBannerSlotId() const { return AOS_APS_BN_SlotID; }

    bool hasInterstitial() const { return !interstitialAdUnitId().empty(); }
    bool hasRewarded() const { return !rewardedAdUnitId().empty(); }
    bool hasBanner() const { return !bannerAdUnitId().empty(); }
    bool HasAPSKey() const { return !apsAppId().empty(); }
    /// False for anything but a single type.
    bool HasAPSKey(AdType type) const;

    bool initializeOnLoad = true;
    bool showBannerOnLoad = true;
    AdInitializationOrder adInitializationOrder = AdInitializationOrder::Banner_Inter_Reward;
    float adInitializationDelay = 1;
    float interstitialInterval = 30;
    bool resetTimerOnRewarded = true;
    BannerPosition bannerPosition = BannerPosition::BottomCenter;

    std::string AOS_IS_AdUnitID, AOS_RV_AdUnitID, AOS_BN_AdUnitID;
    std::string AOS_APS_AppID, AOS_APS_IS_SlotID, AOS_APS_RV_SlotID, AOS_APS_BN_SlotID;
    std::string AOS_PlayOnApiKey, AOS_AdvertyApiKey;

    std::string iOS_IS_AdUnitID, iOS_RV_AdUnitID, iOS_BN_AdUnitID;
    std::string iOS_APS_AppID, iOS_APS_IS_SlotID, iOS_APS_RV_SlotID, iOS_APS_BN_SlotID;
    std::string iOS_PlayOnApiKey, iOS_storeID, iOS_AdvertyApiKey;

    bool showPlayOnAfterInterstitial = true;
    // At 2 a logo is due at every second closing, beginning with the first. At 0 or less the flag
    // above has no effect.
    int playOnInterstitialCount = 2;
    bool initializeAdvertyOnAwake = true;
    PlayOnPosition playOnPosition;
};

}  // namespace Karvel
