#pragma once

#include "framework/facades/advertisement.h"

class SDKSettingData;
class SignalBus;
class SkipItsManager;

namespace Corvane {

class IAnalytics;
class LevelManager;

/// The game's ad rules, over the ads SDK. A rewarded ad that fails while showing, or is closed early, reports nothing.
class KarvelAdvertisement : public IAdvertisement {
public:
    /// In the preference store; 1 when ads are off.
    static constexpr const char* KEY_NO_ADS = "NoAds";

    /// Call before the first scene: the SDK may start its ads before this service exists.
    static void KeepAdsOffIfWon();

    KarvelAdvertisement(Ref<SDKSettingData> sdkSettings, Ref<IAnalytics> analytics, Ref<SignalBus> signalBus,
                        Ref<SkipItsManager> skipItsManager);
    void SetLevelManager(Ref<LevelManager> levelManager) { _levelManager = levelManager; }

    int GetInterstitialCount() const override { return _interstitialCount; }
    void ShowInterstitial(Completion onComplete, const std::string& from) override;
    void ShowRewarded(RewardedResult onResult, const std::string& from, const std::string& unitId = {}) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ActivateNoAds() override;
    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;
    bool HasNoAds() const override;

private:
    void completeInterstitial();
    void reportRewarded(RewardedState state);

    Ref<SDKSettingData> _sdkSettings;
    Ref<IAnalytics> _analytics;
    Ref<SignalBus> _signalBus;
    Ref<SkipItsManager> _skipItsManager;
    Ref<LevelManager> _levelManager;

    int _interstitialCount = 0;
    bool _isInitialized = false;
    RewardedResult _onRewardedResult;
    Completion _onInterstitialCompleted;
};

}  // namespace Corvane
