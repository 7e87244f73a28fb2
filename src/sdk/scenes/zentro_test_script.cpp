/*
 * Puts SDK calls behind named operations and shows the ads' state in two captions that are rebuilt
 * on every update. Ad events drive the rest: a cover goes up before a full-screen ad and down
 * after it, and the initialize button is locked once the ads report that they have started. The
 * stage operations share one number, which moves on when a stage is cleared.
 */
#include "sdk/scenes/zentro_test_script.h"

#include "platform/app_state.h"
#include "platform/canvas.h"
#include "platform/logging.h"
#include "platform/scene.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/core/zentro_settings.h"
#include "sdk/promotion/review.h"
#include "sdk/tracking/event_tracker.h"

namespace Karvel {
namespace {

constexpr const char* kStageName = "Stage";

// Readiness is asked first, so a wait is shown only for an ad that has loaded. With 2.5 seconds
// left the text is "Waiting for 2.50 seconds..".
std::string interstitialCaption() {
    if (!AdsManager::IsInterstitialReady()) return "Loading Interstitial..";
    const float remaining = AdsManager::GetTimeUntilNextInterstitial();
    return remaining > 0 ? fmt::format("Waiting for {:.2f} seconds..", remaining) : "Show Interstitial";
}

}  // namespace

void ZentroTestScript::Describe(Fields<ZentroTestScript>& fields) {
    fields.Add("_initializeButton", &ZentroTestScript::_initializeButton)
        .Add("_interstitialText", &ZentroTestScript::_interstitialText)
        .Add("_rewardedText", &ZentroTestScript::_rewardedText)
        .Add("_logoPlace", &ZentroTestScript::_logoPlace)
        .Add("_cover", &ZentroTestScript::_cover);
    // Content binds to these texts and not to the methods, so a method can be renamed freely,
    // while changing a text breaks the buttons that use it.
    fields.Operation("InitializeAds", &ZentroTestScript::initializeAds)
        .Operation("ShowInterstitial", &ZentroTestScript::showInterstitial)
        .Operation("ShowRewarded", &ZentroTestScript::showRewarded)
        .Operation("ShowBanner", &ZentroTestScript::showBanner)
        .Operation("HideBanner", &ZentroTestScript::hideBanner)
        .Operation("DisableBanner", &ZentroTestScript::disableBanner)
        .Operation("DisableInterstitial", &ZentroTestScript::disableInterstitial)
        .Operation("DisableRewarded", &ZentroTestScript::disableRewarded)
        .Operation("LinkLogo", &ZentroTestScript::linkLogo)
        .Operation("ShowLogo", &ZentroTestScript::showLogo)
        .Operation("HideLogo", &ZentroTestScript::hideLogo)
        .Operation("TryStage", &ZentroTestScript::tryStage)
        .Operation("ClearStage", &ZentroTestScript::clearStage)
        .Operation("RequestReview", &ZentroTestScript::requestReview)
        .Operation("ShowDebugger", &ZentroTestScript::showDebugger);
}

void ZentroTestScript::OnCreate() {
    AdsManager::OnInitialized().Add(this, &ZentroTestScript::onAdsInitialized);
    for (Event<>* before : {&AdsManager::OnBeforeInterstitial(), &AdsManager::OnBeforeRewarded()})
        before->Add(this, [this] { _cover->SetActive(true); });
    for (Event<>* after : {&AdsManager::OnAfterInterstitial(), &AdsManager::OnAfterRewarded()})
        after->Add(this, [this] { _cover->SetActive(false); });
}

void ZentroTestScript::OnUpdate() {
    // Asking for an ad that does not exist would write an info line every frame.
    const LogLevel level = ZentroSettings::GetLogLevel();
    ZentroSettings::SetLogLevel(LogLevel::Warning);
    _interstitialText->SetText(interstitialCaption());
    _rewardedText->SetText(AdsManager::IsRewardedReady() ? "Show Rewarded" : "Loading Rewarded..");
    // Put back at once, as the level is shared by the whole SDK and would otherwise stay at
    // Warning.
    ZentroSettings::SetLogLevel(level);
}

// Runs on the ads' own event, so the button is locked however the ads were started, by the button
// or by the SDK's own start.
void ZentroTestScript::onAdsInitialized() {
    _initializeButton->Interactable = false;
    _initializeButton->Object().GetComponentInChildren<Label>()->SetText("Ads Manager Initialized");
}

void ZentroTestScript::initializeAds() {
    AdsManager::Initialize(AdType::All);
}

void ZentroTestScript::showInterstitial() {
    AdsManager::ShowInterstitial();
}

void ZentroTestScript::showRewarded() {
    // The line is logged when the ads manager calls this back, not when the button is pressed.
    AdsManager::ShowRewarded([] { logging::Info("-- Your Reward --"); });
}

void ZentroTestScript::showBanner() {
    AdsManager::ShowBanner();
}

void ZentroTestScript::hideBanner() {
    AdsManager::HideBanner();
}

void ZentroTestScript::disableBanner() {
    AdsManager::DisableBanner();
}

void ZentroTestScript::disableInterstitial() {
    AdsManager::DisableInterstitial();
}

void ZentroTestScript::disableRewarded() {
    AdsManager::DisableRewarded();
}

void ZentroTestScript::linkLogo() {
    AdsManager::LinkLogoToRectTransform(LogoAnchor::Centered, _logoPlace, Canvas::RootOf(_logoPlace->Object()));
}

void ZentroTestScript::showLogo() {
    AdsManager::ShowPlayOn();
}

void ZentroTestScript::hideLogo() {
    AdsManager::HidePlayOn();
}

// Leaves the number alone, so a stage can be tried again and again under the same number.
void ZentroTestScript::tryStage() {
    EventTracker::TryStage(_stageNum, kStageName);
}

void ZentroTestScript::clearStage() {
    // The old number is sent and then raised: the first call clears stage 1, and the next try
    // reports stage 2.
    EventTracker::ClearStage(_stageNum++, kStageName);
}

void ZentroTestScript::requestReview() {
    Review::RequestReview();
}

void ZentroTestScript::showDebugger() {
    Seam<IAdMediation>().ShowDebugger();
}

}  // namespace Karvel
