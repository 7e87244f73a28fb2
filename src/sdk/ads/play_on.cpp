/*
 * Runs the audio logo ad through an audio ad service and can pin the logo to a rectangle on a
 * canvas. Initialize subscribes to the service's outcome and then starts it; the logo unit is made
 * in onInitialized and dropped in Dispose, so code that uses it first checks that it exists. A
 * logo appears either after counted closings of interstitials or on a call to Show, and
 * showsAutomatically decides which of the two applies. The anchor component links through
 * AdsManager, and waits for the service's finished event if it came up before the start.
 */
#include "sdk/ads/play_on.h"

#include "platform/app_state.h"
#include "platform/attribution.h"
#include "platform/canvas/rect.h"
#include "platform/canvas/root.h"
#include "platform/scene.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/core/privacy.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/core/zentro_settings.h"

namespace Karvel {
namespace {

// Revenue comes quoted per thousand impressions, while the report wants that of one: a quote of
// 2.5 is sent as 0.0025.
constexpr double kImpressionsPerQuote = 1000;

IAudioLogoAds& service() {
    return Seam<IAudioLogoAds>();
}

// Needs both the flag and a positive count. A count of 0 turns the automatic mode off even with
// the flag set, and so leaves Show open to callers.
bool showsAutomatically() {
    const AdSettings& settings = ZentroSettings::AdSettings();
    return settings.showPlayOnAfterInterstitial && settings.playOnInterstitialCount > 0;
}

// The TC string goes out only where the GDPR flag is exactly 1, while the other two settings go
// out regardless. Do-not-sell is the reverse of the consent. The values are read once, when the
// service has started, so SetConsent must have run by then for its values to be passed on.
void passConsent() {
    const bool hasConsent = Privacy::HAS_ATT_CONSENT();
    if (Privacy::IS_GDPR_APPLICABLE() == 1) service().SetGdprConsent(hasConsent, Privacy::TCString());
    service().SetDoNotSell(!hasConsent, Privacy::CCPA_STRING());
    service().SetChildDirected(false);
}

void reportImpression(const LogoImpression& impression) {
    Seam<IAttribution>().SendAdRevenue({.AdPlatform = PlayOn::AD_PLATFORM,
                                        .Currency = PlayOn::AD_CURRENCY,
                                        .Revenue = impression.Revenue / kImpressionsPerQuote,
                                        .Placement = impression.PlacementId,
                                        .AdType = impression.AdUnitType});
}

}  // namespace

void PlayOn::Initialize() {
    // Both outcomes are subscribed to before the start below, so that one reported during that
    // very call is not missed.
    service().OnInitializationFinished.Add(this, &PlayOn::onInitialized);
    service().OnInitializationFailed.Add(this, [](int code, const std::string& message) {
        ZentroLogger::Error("PlayOn initialization failed with error code {} and message {}", code, message);
    });
    // Decided once, at the start, whereas Show asks again at each call.
    if (showsAutomatically())
        mediation().Events(AdFormat::Interstitial).Hidden.Add(this, &PlayOn::onInterstitialHidden);
    service().Initialize(ZentroSettings::AdSettings().playOnAPIKey(), ZentroSettings::AdSettings().iOS_storeID);
}

void PlayOn::onInitialized() {
    // Taken off at the first finish, so that another one would not replace the unit that is in
    // use.
    service().OnInitializationFinished.Remove(this);
    const PlayOnPosition& position = ZentroSettings::AdSettings().playOnPosition;
    _adUnit = service().CreateLogoUnit();
    _adUnit->SetLogo(position.playOnLogoAnchor, position.playOnLogoOffset, position.playOnLogoSize);
    // Sits on the service's own object, where it hears the app's pauses and hands them on to the
    // service.
    service().DispatcherObject().AddComponent<ApplicationLifecycleTracker>();
    passConsent();
    _adUnit->OnImpression.Add(this, reportImpression);
}

void PlayOn::onInterstitialHidden() {
    // With a count of 2, closings that find _shownCount at 0, 2 and 4 are due, so the first, third
    // and fifth play a logo. The floor of 1 keeps the remainder from dividing by zero if the
    // setting has dropped to 0 since the subscription was made.
    const bool isDue = _shownCount % std::max(1, ZentroSettings::AdSettings().playOnInterstitialCount) == 0;
    // A closing that finds no ad is not counted, so that the next one tries again.
    if (isDue && !hasAd()) return;
    ++_shownCount;
    // The unit needs no check here, because a due closing gets this far only after hasAd has found
    // it.
    if (isDue) _adUnit->ShowAd();
}

bool PlayOn::hasAd() const {
    if (_adUnit && _adUnit->IsAdAvailable()) return true;
    ZentroLogger::Info("PlayOn Ad Unit is not available yet");
    return false;
}

bool PlayOn::IsReady() const {
    if (service().IsInitialized()) return true;
    ZentroLogger::Info("PlayOn is not initialized");
    return false;
}

bool PlayOn::Show() {
    // In automatic mode a manual request is refused, so that it cannot come on top of the counted
    // ones.
    if (showsAutomatically()) {
        ZentroLogger::Warn("PlayOn is set to show after {}. Do you really want to manually show PlayOn?",
                           ZentroSettings::AdSettings().playOnInterstitialCount);
        return false;
    }
    if (!hasAd()) return false;
    ZentroLogger::Info("Show PlayOn");
    _adUnit->ShowAd();
    return true;
}

void PlayOn::Hide() {
    ZentroLogger::Info("Hide PlayON");
    if (_adUnit) _adUnit->CloseAd();
}

bool PlayOn::LinkLogoToRectTransform(LogoAnchor anchor, Ref<Rect> rect, Ref<Canvas> canvas) {
    if (!_adUnit) {
        ZentroLogger::Error("PlayOn is not initialized!");
        return false;
    }
    // With screen positioning the logo stays where onInitialized put it from the settings, and
    // false tells the caller that nothing was linked.
    if (ZentroSettings::AdSettings().playOnPosition.useScreenPositioning) {
        ZentroLogger::Info("Using legacy PlayOn positioning! Do not use PlayOnAnchor");
        return false;
    }
    _adUnit->LinkLogoToRect(anchor, rect, canvas);
    return true;
}

void PlayOn::Dispose() {
    unsubscribeFrom(AdFormat::Interstitial);
    _adUnit.reset();
}

void PlayOn::ApplicationLifecycleTracker::OnAppPause(bool isPaused) {
    ZentroLogger::Info("PlayOn OnApplicationPause({})", ZentroLogger::TrueOrFalse(isPaused));
    service().SetPaused(isPaused);
}

void PlayOnAnchor::Describe(Fields<PlayOnAnchor>& fields) {
    fields.Add("_anchor", &PlayOnAnchor::_anchor)
        .Require(
            [](const PlayOnAnchor& anchor) {
                return static_cast<bool>(anchor.Object().GetComponentInParent<Canvas>());
            },
            "it must stand on a Canvas or below one, which places the audio logo");
}

void PlayOnAnchor::OnCreate() {
    _rt = GetComponent<Rect>();
    _canvas = Object().GetComponentInParent<Canvas>();
    if (!_canvas) ZentroLogger::Error("PlayOnAnchor must be a descendant of Canvas!");
}

void PlayOnAnchor::OnFirstFrame() {
    // Before the service has started there is no logo to link, and asking would only log an error.
    if (service().IsInitialized() && link()) return DestroyComponent(this);
    service().OnInitializationFinished.Add(this, [this] { linkOnceStarted(); });
}

void PlayOnAnchor::OnDisable() {
    service().OnInitializationFinished.Remove(this);
}

bool PlayOnAnchor::link() {
    return AdsManager::LinkLogoToRectTransform(_anchor, _rt, _canvas);
}

Task PlayOnAnchor::linkOnceStarted() {
    // An anchor that came early heard of the start before the audio logo did, which makes its logo on hearing it.
    co_await NextFrame();
    // This is the single try after the start: the result is not looked at, and the anchor goes
    // away either way.
    link();
    DestroyComponent(this);
}

}  // namespace Karvel
