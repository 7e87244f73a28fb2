#pragma once

#include "sdk/ads/ad_type_base.h"

namespace Karvel {

/// Shows no sooner than the settings' interval after the app's start and after the last one has closed.
class Interstitial : public FullscreenAdType {
public:
    static Event<>& OnBeforeShow();
    static Event<>& OnAfterShow();

    Interstitial();

    bool IsReady() const override;
    bool Show() override;
    void Dispose() override;
    /// Zero or less when one may show.
    float GetTimeUntilNextInterstitial() const;

private:
    static void LoadInterstitialAd();
    void restartTimer();

    double _lastInterstitialTimestamp = 0;
};

}  // namespace Karvel
