/*
 * Forwards the public ad calls to the one AdsState of the app, which owns the ad objects. A lookup
 * helper fetches the ad for a call and logs its absence, so the calls themselves only decide what
 * to answer without it. The start needs two things in either order, a call of Initialize and a
 * ready mediation service, and Progress records which stage has been reached. Disabling a type
 * clears its bit in ActiveAdTypes, which the creators and the loading code consult, and then
 * disposes of the ad.
 */
#include "sdk/ads/ads_manager.h"

#include "platform/app_state.h"
#include "platform/camera.h"
#include "platform/in_game_ads.h"
#include "platform/scene.h"
#include "sdk/ads/ads_state.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/core/zentro_settings.h"

namespace Karvel::AdsManager {
namespace {

using Stage = AdsState::Stage;

AdsState& state() {
    return AppState<AdsState>();
}

AdSettings& settings() {
    return ZentroSettings::AdSettings();
}

// Runs on each call that finds no ad, so polling a readiness function before the start logs a line
// every time.
void logMissing(const char* operation, const char* kind, const std::string& adUnitId, const char* mark = "") {
    ZentroLogger::Info("{} is called but {} ad is not created or has been destroyed{} - AD UNIT ID: {}", operation,
                       kind, mark, adUnitId);
}

// Each of these gives the ad object, or says in the log that `operation` has found none.

Interstitial* interstitialFor(const char* operation) {
    if (!state().InterstitialAd) logMissing(operation, "interstitial", settings().interstitialAdUnitId());
    return state().InterstitialAd.get();
}

Rewarded* rewardedFor(const char* operation, const char* mark = "") {
    if (!state().RewardedAd) logMissing(operation, "rewarded", settings().rewardedAdUnitId(), mark);
    return state().RewardedAd.get();
}

Banner* bannerFor(const char* operation) {
    if (!state().BannerAd) logMissing(operation, "banner", settings().bannerAdUnitId());
    return state().BannerAd.get();
}

PlayOn* playOnFor(const char* operation) {
    if (!state().PlayOnAd)
        ZentroLogger::Info("{} is called but PlayOn is not created or has been destroyed", operation);
    return state().PlayOnAd.get();
}

// Null counts as not ready, so the result of a lookup can be passed straight in.
bool isReady(const AdTypeBase* ad) {
    return ad && ad->IsReady();
}

bool refuse(const char* warning) {
    ZentroLogger::Warn("{}", warning);
    return false;
}

// The argument is moved out of the state before the body runs, so during Dispose the manager
// already reports the ad as missing. The ad itself is destroyed when this call ends.
void disable(AdType type, std::unique_ptr<AdTypeBase> ad) {
    // Cleared before Dispose, and also when there is no ad yet: a retry still waiting, or a
    // creation later in the start, then finds the type inactive.
    state().ActiveAdTypes = state().ActiveAdTypes & ~type;
    if (ad) ad->Dispose();
}

}  // namespace

void RegisterInitializeAPS() {
    // Only stores which method to run. Start skips a delegate that is still null when it reaches
    // that step, so registration has to come earlier.
    state().InitializeAPSDelegate = &AdsState::InitializeAPS;
}

void RegisterPlayOn() {
    state().InitializePlayOnDelegate = &AdsState::InitializePlayOn;
}

void RegisterAdverty() {
    state().InitializeAdvertyDeletage = &AdsState::InitializeAdverty;
}

void Initialize(AdType activeAdTypes) {
    // Any stage but the first means an earlier call was accepted, even if it is still waiting for
    // mediation.
    if (state().Progress != Stage::NotRequested)
        return ZentroLogger::Warn("AdsManager is already initializing or initialized!");
    state().Progress = Stage::Waiting;
    // Intersected, not assigned: after DisableBanner, a request for all types still leaves the
    // banner out.
    state().ActiveAdTypes = state().ActiveAdTypes & activeAdTypes;
    // Progress stays at Waiting here, which is what lets PrepareManager start later.
    if (!Seam<IAdMediation>().IsInitialized())
        return ZentroLogger::Info("AdsManager will be initialized after MaxSdk is initialized..");
    ZentroLogger::Info("Initializing AdsManager..");
    state().Start();
}

void PrepareManager() {
    ZentroLogger::Info("Preparing Ads Manager");
    // If mediation is ready before anyone has called Initialize, nothing happens here, and
    // Initialize then starts at once.
    if (state().Progress == Stage::Waiting) state().Start();
}

bool IsInitialized() {
    return state().Progress == Stage::Started;
}

bool IsAdTypeActive(AdType types) {
    return Includes(state().ActiveAdTypes, types);
}

Event<>& OnInitialized() {
    // The start clears the subscribers after raising this, so one added later is not called.
    return state().OnInitialized;
}

Event<>& OnRewardedAdLoaded() {
    return state().OnRewardedAdLoaded;
}

Event<>& OnBeforeInterstitial() {
    return Interstitial::OnBeforeShow();
}

Event<>& OnAfterInterstitial() {
    return Interstitial::OnAfterShow();
}

Event<>& OnBeforeRewarded() {
    return Rewarded::OnBeforeShow();
}

Event<>& OnAfterRewarded() {
    return Rewarded::OnAfterShow();
}

bool IsInterstitialReady() {
    return isReady(interstitialFor("IsInterstitialReady"));
}

float GetTimeUntilNextInterstitial() {
    const Interstitial* ad = interstitialFor("GetTimeUntilNextInterstitial");
    // The ad's own answer can be negative once the interval has passed, so test for more than 0
    // rather than for equality.
    return ad ? ad->GetTimeUntilNextInterstitial() : 0;
}

bool ShowInterstitial() {
    Interstitial* ad = interstitialFor("ShowInterstitial");
    return ad && ad->Show();
}

bool IsRewardedReady() {
    return isReady(rewardedFor("IsRewardedReady"));
}

bool ShowRewarded(std::function<void()> rewardCallback) {
    Rewarded* ad = rewardedFor("ShowRewarded", "!");
    if (!ad) return false;
    // Checked before the show, so that no rewarded ad runs without a callback to pay it out.
    if (!rewardCallback) return refuse("Rewarding callback is not set properly!");
    ad->SetReward(std::move(rewardCallback));
    return ad->Show();
}

bool IsBannerDisplayed() {
    const Banner* ad = bannerFor("IsBannerDisplayed");
    return ad && ad->IsDisplayed();
}

bool IsBannerReady() {
    // A banner object calls itself ready from its construction on, so this tells only whether it
    // exists.
    return isReady(bannerFor("IsBannerReady"));
}

void ShowBanner() {
    if (Banner* ad = bannerFor("ShowBanner")) {
        ad->Show();
    } else {
        // The banner's constructor copies this setting, so a wish made now takes effect at
        // creation.
        settings().showBannerOnLoad = true;
    }
}

void HideBanner() {
    if (Banner* ad = bannerFor("HideBanner")) {
        ad->Hide();
    } else {
        settings().showBannerOnLoad = false;
    }
}

bool IsPlayOnReady() {
    return isReady(playOnFor("IsPlayOnReady"));
}

bool ShowPlayOn() {
    PlayOn* ad = playOnFor("ShowPlayOn");
    // Readiness is asked first because a PlayOn object can exist before it has anything to show.
    return isReady(ad) && ad->Show();
}

void HidePlayOn() {
    if (PlayOn* ad = playOnFor("HidePlayOn"); isReady(ad)) ad->Hide();
}

bool LinkLogoToRectTransform(LogoAnchor anchor, Ref<Rect> rect, Ref<Canvas> canvas) {
    // Looks at the pointer directly, so unlike the other PlayOn calls it logs nothing when the ad
    // is missing.
    if (!state().PlayOnAd) return false;
    if (settings().playOnPosition.useScreenPositioning)
        return refuse("PlayOn is using screen positioning. LinkLogoToRectTransform will not work.");
    return state().PlayOnAd->LinkLogoToRectTransform(anchor, rect, canvas);
}

void DisableAdType(AdType types) {
    // Tested one by one, since `types` may combine several; a value with Banner and Rewarded
    // disables both and leaves the interstitial alone.
    if (Includes(types, AdType::Banner)) DisableBanner();
    if (Includes(types, AdType::Rewarded)) DisableRewarded();
    if (Includes(types, AdType::Interstitial)) DisableInterstitial();
}

void DisableBanner() {
    disable(AdType::Banner, std::move(state().BannerAd));
}

void DisableInterstitial() {
    disable(AdType::Interstitial, std::move(state().InterstitialAd));
}

void DisableRewarded() {
    disable(AdType::Rewarded, std::move(state().RewardedAd));
}

bool InitializeAdverty(Ref<Camera> mainCamera) {
    // With this setting on, the module belongs to the start, and a second one must not be made
    // here.
    if (settings().initializeAdvertyOnAwake)
        return refuse("Adverty was initialized upon Awake! If you want to change camera, use 'ChangeAdvertyCamera()'.");
    if (state().AdvertyModule) return refuse("Adverty was already initialized!");
    // Calls the method directly, so RegisterAdverty is not needed for this path.
    state().InitializeAdverty(mainCamera);
    return true;
}

void ChangeAdvertyCamera(Ref<Camera> mainCamera) {
    // Must come first, since the log line below reads the camera's name.
    if (!mainCamera) return ZentroLogger::Error("Cannot set null as a Adverty main camera!");
    ZentroLogger::Info("{} is set to Adverty main camera", mainCamera->Object().Name());
    Seam<IInGameAds>().SetMainCamera(mainCamera);
}

}  // namespace Karvel::AdsManager
