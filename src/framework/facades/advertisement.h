#pragma once

#include <functional>
#include <string>

#include "framework/facades/services.h"
#include "platform/event.h"

namespace Corvane {

enum class RewardedState {
    /// No ad was available.
    None,
    /// The only result that earns the reward.
    OnSuccess,
    /// An ad was available but was not shown.
    OnFail,
};
ENUM_NAMES(RewardedState, None, OnSuccess, OnFail)

/// The game's only way to ads. `from` names the placement; any callback may be empty.
class IAdvertisement : public IService {
public:
    using Completion = std::function<void()>;
    using RewardedResult = std::function<void(RewardedState)>;

    virtual int GetInterstitialCount() const = 0;
    virtual void ShowInterstitial(Completion onComplete, const std::string& from) = 0;
    virtual void ShowRewarded(RewardedResult onResult, const std::string& from, const std::string& unitId = {}) = 0;
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ActivateNoAds() {}
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool HasNoAds() const = 0;

    Event<> OnRewardedLoaded;
};

/// Shows nothing and grants every reward. It never completes an interstitial: ask IsInterstitialReady first.
class NullAdvertisement : public IAdvertisement {
public:
    int GetInterstitialCount() const override { return 0; }
    void ShowInterstitial(Completion, const std::string&) override {}
    void ShowRewarded(RewardedResult onResult, const std::string&, const std::string&) override {
        if (onResult) onResult(RewardedState::OnSuccess);
    }
    bool IsInterstitialReady() const override { return false; }
    bool IsRewardedReady() const override { return false; }
    bool HasNoAds() const override { return false; }
};

}  // namespace Corvane
