/*
 * Gives the ad types what they share: access to mediation, a bid before a load, and the cycle that
 * keeps a full-screen ad loaded. keepLoaded subscribes to mediation's events, so it belongs before
 * the first load; afterwards those events drive retries and reloads. Subscriptions are added under
 * the object itself, and unsubscribeFrom takes them back.
 */
#include "sdk/ads/ad_type_base.h"

#include "platform/app_state.h"
#include "platform/task.h"

namespace Karvel {
namespace {

Task loadAfter(float seconds, void (*load)()) {
    co_await RealDelay(seconds);
    load();
}

}  // namespace

IAdMediation& AdTypeBase::mediation() {
    return Seam<IAdMediation>();
}

void AdTypeBase::preBid(const BidRequest& request, AdFormat format, const std::string& adUnitId,
                        std::function<void()> load) {
    Seam<IHeaderBidding>().RequestBid(request, [life = Life(), format, adUnitId, load](const BidResult& bid) {
        // The bid may answer after the ad is gone, and `load` may hold a pointer to it, as the
        // banner's does.
        if (!life.IsAlive()) return;
        const char* key = bid.IsSuccess ? "amazon_ad_response" : "amazon_ad_error";
        mediation().SetLocalExtraParameter(format, adUnitId, key, bid.Payload);
        load();
    });
}

void AdTypeBase::unsubscribeFrom(AdFormat format) {
    AdEvents& events = mediation().Events(format);
    // Two loops, since the events in one braced list must share a type.
    for (auto* event : {&events.Loaded, &events.Hidden, &events.RewardReceived}) event->Remove(this);
    for (auto* event : {&events.LoadFailed, &events.DisplayFailed}) event->Remove(this);
}

BidRequest FullscreenAdType::videoBid(const std::string& slotId) {
    return {.Type = BidRequest::Kind::Video, .Width = 320, .Height = 480, .SlotId = slotId};
}

void FullscreenAdType::keepLoaded(AdFormat format, ShowEvents& showEvents, Loader load) {
    AdEvents& events = mediation().Events(format);
    events.Loaded.Add(this, [this] { _retryAttempt = 0; });
    events.LoadFailed.Add(this, [this, load] {
        // Failures in a row wait 25, 50 and then 75 seconds; further ones stay at 75 until a load
        // succeeds.
        _retryAttempt = std::min(_retryAttempt + 1, MaxRetryCount);
        loadAfter(static_cast<float>(_retryAttempt * RetryInterval), load);
    });
    // A subscriber may disable the type, so this must not touch the object.
    const auto afterShow = [&showEvents, load] {
        showEvents.OnAfterShow.Invoke();
        load();
    };
    events.DisplayFailed.Add(this, afterShow);
    events.Hidden.Add(this, afterShow);
}

}  // namespace Karvel
