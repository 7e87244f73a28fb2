/*
 * Applies the game's ad rules before handing requests to the ads SDK. The stored no-ads mark is
 * read again at each check; it stops banners and interstitials but leaves rewarded ads. Each of
 * the two full-screen kinds has one stored callback, replaced by the next request that reaches the
 * SDK checks, and answered from an SDK event or at once when nothing can be shown.
 */
#include "framework/facades/karvel_advertisement.h"

#include "common/signals/reward_signals.h"
#include "framework/facades/analytics.h"
#include "framework/facades/sdk_setting_data.h"
#include "framework/levels/level_manager.h"
#include "framework/skip_its/skip_its_manager.h"
#include "platform/logging.h"
#include "platform/signal_bus.h"
#include "platform/stores.h"
#include "sdk/ads/ads_manager.h"

namespace Corvane {
namespace {

namespace AdsManager = Karvel::AdsManager;
using Karvel::AdType;

// The kinds that no-ads turns off. Rewarded stays out, since the player asks for those ads.
constexpr AdType kUnaskedAds = AdType::Banner | AdType::Interstitial;

bool areAdsOff() {
    return stores::Preferences().Load(KarvelAdvertisement::KEY_NO_ADS, 0) == 1;
}

}  // namespace

void KarvelAdvertisement::KeepAdsOffIfWon() {
    if (areAdsOff()) AdsManager::DisableAdType(kUnaskedAds);
}

KarvelAdvertisement::KarvelAdvertisement(Ref<SDKSettingData> sdkSettings, Ref<IAnalytics> analytics,
                                         Ref<SignalBus> signalBus, Ref<SkipItsManager> skipItsManager)
    : _sdkSettings(sdkSettings),
      _analytics(analytics),
      _signalBus(signalBus),
      _skipItsManager(skipItsManager),
      _isInitialized(AdsManager::IsInitialized()) {
    // The handlers are added before Initialize, so an event raised during that call is not missed.
    // The flag starts from IsInitialized because the SDK may have been running before this object
    // was built.
    AdsManager::OnInitialized().Add(this, [this] { _isInitialized = true; });
    AdsManager::OnAfterInterstitial().Add(this, &KarvelAdvertisement::completeInterstitial);
    AdsManager::OnRewardedAdLoaded().Add(this, [this] { OnRewardedLoaded.Invoke(); });

    AdsManager::Initialize(areAdsOff() ? AdType::Rewarded : AdType::All);
    // Fired for both states, so listeners learn the starting state and not just a later change.
    _signalBus->Fire(NoAdsStateSignal{areAdsOff()});
}

void KarvelAdvertisement::ShowInterstitial(Completion onComplete, const std::string& from) {
    // The caller still gets its completion, so a flow that waits for the ad goes on. Nothing is
    // counted or logged.
    if (HasNoAds()) {
        if (onComplete) onComplete();
        return;
    }
    _onInterstitialCompleted = std::move(onComplete);
    if (IsInterstitialReady()) {
        _analytics->LogAdInterstitial(from);
        ++_interstitialCount;
        logging::Verbose("_interstitialCount {}", _interstitialCount);
        // When the SDK accepts, the completion waits for OnAfterInterstitial. Otherwise control
        // falls through and completes here, so the caller is not left waiting.
        if (AdsManager::ShowInterstitial()) return;
    }
    completeInterstitial();
}

// The callbacks are copied before the call, since one may make the next request.
void KarvelAdvertisement::completeInterstitial() {
    if (const Completion onComplete = _onInterstitialCompleted) onComplete();
}

void KarvelAdvertisement::reportRewarded(RewardedState state) {
    if (const RewardedResult onResult = _onRewardedResult) onResult(state);
}

void KarvelAdvertisement::ShowRewarded(RewardedResult onResult, const std::string& from, const std::string& unitId) {
    // One skip item replaces the ad, even when no ad is ready. The reward is granted at once and
    // no ad is logged.
    if (_skipItsManager->Has(1)) {
        _skipItsManager->Spend(1);
        if (onResult) onResult(RewardedState::OnSuccess);
        return;
    }
    _onRewardedResult = std::move(onResult);
    if (!IsRewardedReady()) return reportRewarded(RewardedState::None);

    // The texts are copied into the callback, since the reward can arrive after this call has
    // returned and the caller's strings are gone.
    const bool isShowing = AdsManager::ShowRewarded([self = Ref<KarvelAdvertisement>(this), from, unitId] {
        self->_analytics->LogAdRewarded(from, unitId);
        self->reportRewarded(RewardedState::OnSuccess);
    });
    if (!isShowing) reportRewarded(RewardedState::OnFail);
}

void KarvelAdvertisement::ShowBanner() {
    // A request made before the SDK is initialized is dropped, not kept for later.
    if (_isInitialized && !HasNoAds()) AdsManager::ShowBanner();
}

void KarvelAdvertisement::HideBanner() {
    if (_isInitialized) AdsManager::HideBanner();
}

void KarvelAdvertisement::ActivateNoAds() {
    HideBanner();
    AdsManager::DisableAdType(kUnaskedAds);
    if (AdsManager::IsPlayOnReady()) AdsManager::HidePlayOn();
    // Saved before the signal, so a listener that asks HasNoAds already gets true.
    stores::Preferences().Save(KEY_NO_ADS, 1);
    _signalBus->Fire(NoAdsStateSignal{true});
}

bool KarvelAdvertisement::IsInterstitialReady() const {
    if (!_levelManager) return AdsManager::IsInterstitialReady();
    const int level = _levelManager->GetEndlessLevelIndex();
    const int interval = _sdkSettings->InterstitialInterval;
    // With start level 3 and interval 2, levels 1 and 2 are spared, 3 may show, 4 is spared and 5
    // may show. Interval 0 turns the second rule off and must be tested first, as the remainder by
    // zero is undefined. Without a level manager neither rule applies.
    const bool isSpared = level < _sdkSettings->InterstitialStartLevel || (interval != 0 && level % interval == 0);
    return !isSpared && AdsManager::IsInterstitialReady();
}

bool KarvelAdvertisement::IsRewardedReady() const {
    return AdsManager::IsRewardedReady();
}

bool KarvelAdvertisement::HasNoAds() const {
    return areAdsOff();
}

}  // namespace Corvane
