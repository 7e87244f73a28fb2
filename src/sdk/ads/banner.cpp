/*
 * Keeps one banner in mediation, created at once or after a bid, and remembers whether it should
 * be visible. CreateMaxBannerAd and Show can call each other, and the created flag ends that loop.
 * A failed load leads back to CreateMaxBannerAd, which applies the remembered wish again.
 */
#include "sdk/ads/banner.h"

#include "sdk/ads/ads_manager.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/core/zentro_settings.h"

namespace Karvel {
namespace {

const std::string& adUnitId() {
    return ZentroSettings::AdSettings().bannerAdUnitId();
}

}  // namespace

Banner::Banner() : _isBannerWanted(ZentroSettings::AdSettings().showBannerOnLoad) {
    ZentroLogger::Info("Createing Banner Ad");
    // Subscribed before the creation below, so that the first failure is heard too.
    mediation().Events(AdFormat::Banner).LoadFailed.Add(this, &Banner::onLoadFailed);

    if (const AdSettings& settings = ZentroSettings::AdSettings(); settings.HasAPSKey(AdType::Banner)) {
        ZentroLogger::Info("Loading APS Banner");
        const BidRequest request{.Width = 320, .Height = 50, .SlotId = settings.apsBannerSlotId()};
        // Capturing `this` is possible because preBid drops the callback once the object is gone.
        preBid(request, AdFormat::Banner, adUnitId(), [this] { CreateMaxBannerAd(); });
    } else {
        CreateMaxBannerAd();
    }
}

bool Banner::Show() {
    ZentroLogger::Info("Show Banner");
    _isBannerWanted = true;
    if (!_isBannerCreated) {
        ZentroLogger::Info("Banner is not created yet");
        // With the wish already set, this calls Show again from within; that inner call finds the
        // banner created and goes straight on.
        CreateMaxBannerAd();
    }
    mediation().ShowBanner(adUnitId());
    _isBannerDisplayed = true;
    return true;
}

void Banner::Hide() {
    ZentroLogger::Info("Hide Banner");
    mediation().HideBanner(adUnitId());
    _isBannerDisplayed = false;
    // Otherwise a new creation after a failed load would bring the hidden banner back.
    _isBannerWanted = false;
}

void Banner::Dispose() {
    // First, so that a late load failure cannot create the banner again.
    unsubscribeFrom(AdFormat::Banner);
    ZentroLogger::Info("Disposing Banner Ad");
    Hide();
    mediation().DestroyBanner(adUnitId());
}

void Banner::CreateMaxBannerAd() {
    if (!AdsManager::IsAdTypeActive(AdType::Banner)) return;
    mediation().CreateBanner(adUnitId(), ZentroSettings::AdSettings().bannerPosition);
    // Must be set before Show, which would otherwise come back here without end.
    _isBannerCreated = true;
    if (_isBannerWanted) Show();
}

void Banner::onLoadFailed(const AdError& error) {
    ZentroLogger::Info("Banner ad failed to load with error code: {}, and message: {}", error.Code, error.Message);
    CreateMaxBannerAd();
}

}  // namespace Karvel
