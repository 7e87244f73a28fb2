#pragma once

#include <functional>
#include <string>

#include "platform/ad_mediation.h"
#include "platform/header_bidding.h"

namespace Karvel {

class AdTypeBase : public Tracked {
public:
    AdTypeBase() = default;
    AdTypeBase(const AdTypeBase&) = delete;

    virtual bool IsReady() const = 0;
    virtual bool Show() = 0;
    virtual void Dispose() = 0;

protected:
    static IAdMediation& mediation();
    /// Hands the outcome of a bid, good or bad, to the ad unit, and then calls `load` if this object still exists.
    void preBid(const BidRequest& request, AdFormat format, const std::string& adUnitId, std::function<void()> load);
    void unsubscribeFrom(AdFormat format);
};

/// The events around a full-screen ad. They outlive the ad objects.
struct ShowEvents {
    Event<> OnBeforeShow;
    Event<> OnAfterShow;
};

class FullscreenAdType : public AdTypeBase {
public:
    static constexpr int MaxRetryCount = 3;
    static constexpr int RetryInterval = 25;

protected:
    /// Takes no object, since a retry that is waiting outlives a disposal.
    using Loader = void (*)();

    static BidRequest videoBid(const std::string& slotId);
    /// Retries failed loads ever later, and ends each show, good or bad, with OnAfterShow and a new load.
    void keepLoaded(AdFormat format, ShowEvents& showEvents, Loader load);

private:
    int _retryAttempt = 0;
};

}  // namespace Karvel
