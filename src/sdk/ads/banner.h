#pragma once

#include "sdk/ads/ad_type_base.h"

namespace Karvel {

class Banner : public AdTypeBase {
public:
    Banner();

    bool IsReady() const override { return true; }
    bool Show() override;
    void Dispose() override;
    void Hide();
    bool IsDisplayed() const { return _isBannerDisplayed; }

private:
    void CreateMaxBannerAd();
    void onLoadFailed(const AdError& error);

    bool _isBannerDisplayed = false;
    bool _isBannerCreated = false;
    /// The settings' wish until the caller shows or hides the banner. A creation obeys it, also the new ones after a
    /// failed load.
    bool _isBannerWanted;
};

}  // namespace Karvel
