#pragma once

#include <memory>

#include "platform/task.h"
#include "sdk/ads/adverty.h"
#include "sdk/ads/banner.h"
#include "sdk/ads/interstitial.h"
#include "sdk/ads/play_on.h"
#include "sdk/ads/rewarded.h"
#include "sdk/core/ad_settings.h"

namespace Karvel {

/// What stands behind AdsManager: the ad objects, and the staged start that creates them.
class AdsState : public Tracked {
public:
    enum class Stage { NotRequested, Waiting, Starting, Started };

    Task Start();

    void InitializeAPS();
    bool InitializePlayOn();
    void InitializeAdverty(Ref<Camera> mainCamera);

    Stage Progress = Stage::NotRequested;
    AdType ActiveAdTypes = AdType::All;
    Event<> OnInitialized;
    Event<> OnRewardedAdLoaded;

    std::unique_ptr<Interstitial> InterstitialAd;
    std::unique_ptr<Rewarded> RewardedAd;
    std::unique_ptr<Banner> BannerAd;
    std::unique_ptr<PlayOn> PlayOnAd;
    std::unique_ptr<Adverty> AdvertyModule;

    void (AdsState::*InitializeAPSDelegate)() = nullptr;
    bool (AdsState::*InitializePlayOnDelegate)() = nullptr;
    void (AdsState::*InitializeAdvertyDeletage)(Ref<Camera>) = nullptr;

private:
    /// Each says whether it has created its ad.
    bool CreateBanner();
    bool CreateInterstitial();
    bool CreateRewarded();
    /// Runs the creator that the settings' order puts at this place, from 0.
    bool createAt(int place);
};

}  // namespace Karvel
