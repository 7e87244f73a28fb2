/*
 * Loads and shows the interstitial, with a minimum time between two shows. The constructor
 * subscribes to mediation's events and then starts the first load, with or without a bid. Show
 * needs both a loaded ad and an elapsed interval. The before and after events live in the app
 * state, so they can be subscribed to before an ad exists.
 */
#include "sdk/ads/interstitial.h"

#include "platform/app_state.h"
#include "platform/clocks.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/core/zentro_settings.h"

namespace Karvel {
namespace {

constexpr AdFormat kFormat = AdFormat::Interstitial;

// A type of its own, since AppState is looked up by type.
struct InterstitialEvents : ShowEvents {};

const std::string& adUnitId() {
    return ZentroSettings::AdSettings().interstitialAdUnitId();
}

}  // namespace

Event<>& Interstitial::OnBeforeShow() {
    return AppState<InterstitialEvents>().OnBeforeShow;
}

Event<>& Interstitial::OnAfterShow() {
    return AppState<InterstitialEvents>().OnAfterShow;
}

Interstitial::Interstitial() {
    ZentroLogger::Info("Createing Interstitial Ad");
    const AdSettings& settings = ZentroSettings::AdSettings();

    // Comes before the first load, so that its failure is already retried.
    keepLoaded(kFormat, AppState<InterstitialEvents>(), LoadInterstitialAd);
    mediation().Events(kFormat).Loaded.Add(this, [](const AdInfo& ad) {
        ZentroLogger::Debug("Interstitial ad loaded");
        ZentroLogger::Debug("{}", ad.Description());
    });
    mediation().Events(kFormat).Hidden.Add(this, &Interstitial::restartTimer);
    if (settings.resetTimerOnRewarded) {
        // Closing a rewarded ad, or earning its reward, then also delays the next interstitial.
        mediation().Events(AdFormat::Rewarded).Hidden.Add(this, &Interstitial::restartTimer);
        mediation().Events(AdFormat::Rewarded).RewardReceived.Add(this, &Interstitial::restartTimer);
    }

    if (settings.HasAPSKey(AdType::Interstitial)) {
        ZentroLogger::Info("Loading APS Interstitial");
        preBid(videoBid(settings.apsInterstitialSlotId()), kFormat, adUnitId(), LoadInterstitialAd);
    } else {
        LoadInterstitialAd();
    }
}

bool Interstitial::IsReady() const {
    return mediation().IsReady(kFormat, adUnitId());
}

bool Interstitial::Show() {
    if (!IsReady()) {
        ZentroLogger::Info("Interstitial ad is not loaded yet");
        // Asks for an ad for a later call; this one still fails.
        LoadInterstitialAd();
        return false;
    }
    if (const float remaining = GetTimeUntilNextInterstitial(); remaining > 0) {
        ZentroLogger::Info(
            "You are trying to show interstitial ad too frequently.\n"
            "Please wait {} seconds before showing another Interstitial",
            remaining);
        return false;
    }
    // After both checks, so a refused call raises no event, and before mediation takes over the
    // screen.
    OnBeforeShow().Invoke();
    ZentroLogger::Info("Show Interstitial");
    mediation().Show(kFormat, adUnitId());
    return true;
}

void Interstitial::Dispose() {
    unsubscribeFrom(kFormat);
    // Needed for the timer's subscriptions to the rewarded ad, which would otherwise call a
    // destroyed object.
    unsubscribeFrom(AdFormat::Rewarded);
    ZentroLogger::Info("Disposing Interstitial Ad");
}

float Interstitial::GetTimeUntilNextInterstitial() const {
    // With the last one at 100 s and an interval of 30, the result is 20 at 110 s and -10 at 140
    // s; Show refuses only what is above 0.
    const double next = _lastInterstitialTimestamp + ZentroSettings::AdSettings().interstitialInterval;
    return static_cast<float>(next - clocks::RealTime());
}

void Interstitial::LoadInterstitialAd() {
    // A retry can arrive after the type was disabled, hence the first test; the second avoids a
    // request while an ad is waiting.
    if (AdsManager::IsAdTypeActive(AdType::Interstitial) && !mediation().IsReady(kFormat, adUnitId()))
        mediation().Load(kFormat, adUnitId());
}

void Interstitial::restartTimer() {
    // Runs when an ad is hidden, not when it starts, so viewing time does not count towards the
    // interval; a failed display leaves the timer alone.
    _lastInterstitialTimestamp = clocks::RealTime();
}

}  // namespace Karvel
