#pragma once

#include "sdk/ads/ad_type_base.h"

namespace Karvel {

class Rewarded : public FullscreenAdType {
public:
    static Event<>& OnBeforeShow();
    static Event<>& OnAfterShow();

    Rewarded();

    bool IsReady() const override;
    bool Show() override;
    void Dispose() override;
    /// Runs once, at the next reward, which may come after the ad has closed.
    void SetReward(std::function<void()> onRewarded) { _onRewarded = std::move(onRewarded); }

private:
    static void LoadRewardedAd();
    void payReward();

    std::function<void()> _onRewarded;
};

}  // namespace Karvel
