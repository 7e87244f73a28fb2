/*
 * Keeps a rewarded ad loaded, shows it on request and pays its reward through a stored callback.
 * The constructor hooks up reloading and the reward event before it asks for the first ad, by way
 * of a bid if a slot is configured. Show raises OnBeforeShow and hands over to the mediation; the
 * reward comes back later through payReward.
 */
#include "sdk/ads/rewarded.h"

#include "platform/app_state.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/core/zentro_settings.h"

namespace Karvel {
namespace {

constexpr AdFormat kFormat = AdFormat::Rewarded;

// App state is looked up by type, so this empty type gives rewarded ads their own pair of events.
struct RewardedEvents : ShowEvents {};

const std::string& adUnitId() {
    return ZentroSettings::AdSettings().rewardedAdUnitId();
}

}  // namespace

Event<>& Rewarded::OnBeforeShow() {
    return AppState<RewardedEvents>().OnBeforeShow;
}

Event<>& Rewarded::OnAfterShow() {
    return AppState<RewardedEvents>().OnAfterShow;
}

Rewarded::Rewarded() {
    ZentroLogger::Info("Createing Rewarded Ad");
    keepLoaded(kFormat, AppState<RewardedEvents>(), LoadRewardedAd);
    mediation().Events(kFormat).RewardReceived.Add(this, &Rewarded::payReward);

    if (const AdSettings& settings = ZentroSettings::AdSettings(); settings.HasAPSKey(AdType::Rewarded)) {
        ZentroLogger::Info("Loading APS Rewarded Ad");
        preBid(videoBid(settings.apsRewardedSlotId()), kFormat, adUnitId(), LoadRewardedAd);
    } else {
        LoadRewardedAd();
    }
}

bool Rewarded::IsReady() const {
    return mediation().IsReady(kFormat, adUnitId());
}

bool Rewarded::Show() {
    if (!IsReady()) {
        ZentroLogger::Info("Rewarded ad is not loaded yet");
        LoadRewardedAd();
        return false;
    }
    OnBeforeShow().Invoke();
    ZentroLogger::Info("Show Rewarded");
    mediation().Show(kFormat, adUnitId());
    return true;
}

void Rewarded::Dispose() {
    unsubscribeFrom(kFormat);
    ZentroLogger::Info("Disposing Rewarded Ad");
}

void Rewarded::LoadRewardedAd() {
    if (!mediation().IsReady(kFormat, adUnitId())) mediation().Load(kFormat, adUnitId());
}

void Rewarded::payReward() {
    // The member is emptied before the call, so a second reward event pays nothing, and the
    // callback may itself set the next reward without losing it.
    if (const auto onRewarded = std::exchange(_onRewarded, nullptr)) onRewarded();
}

}  // namespace Karvel
