#pragma once

#include <functional>

#include "sdk/core/ad_settings.h"

class Camera;

/// The SDK's only door to ads. A call for a type that does not exist, or not yet, answers false or 0. Main thread only.
namespace Karvel::AdsManager {

/// The optional modules; one that is not registered before the start is left out of it.
void RegisterInitializeAPS();
void RegisterPlayOn();
void RegisterAdverty();

/// Creates the ads one after another, as soon as the mediation service is ready. Only the first call counts, and a
/// type that has been disabled stays so.
void Initialize(AdType activeAdTypes);
/// For the SDK's start: the mediation service has become ready.
void PrepareManager();
bool IsInitialized();
bool IsAdTypeActive(AdType types);

/// Raised once; whoever may come too late for it asks IsInitialized.
Event<>& OnInitialized();
Event<>& OnRewardedAdLoaded();
Event<>& OnBeforeInterstitial();
Event<>& OnAfterInterstitial();
Event<>& OnBeforeRewarded();
Event<>& OnAfterRewarded();

bool IsInterstitialReady();
float GetTimeUntilNextInterstitial();
bool ShowInterstitial();

bool IsRewardedReady();
/// The callback runs only when the reward is earned.
bool ShowRewarded(std::function<void()> rewardCallback);

bool IsBannerDisplayed();
bool IsBannerReady();
/// Before the banner exists, these two decide whether it shows when it is created.
void ShowBanner();
void HideBanner();

bool IsPlayOnReady();
bool ShowPlayOn();
void HidePlayOn();
bool LinkLogoToRectTransform(LogoAnchor anchor, Ref<Rect> rect, Ref<Canvas> canvas);

/// For the rest of the run, whether or not the type has been created yet.
void DisableAdType(AdType types);
void DisableBanner();
void DisableInterstitial();
void DisableRewarded();

/// For settings that leave the in-game ads out of the start.
bool InitializeAdverty(Ref<Camera> mainCamera);
void ChangeAdvertyCamera(Ref<Camera> mainCamera);

}  // namespace Karvel::AdsManager
