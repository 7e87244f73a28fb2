#pragma once

#include <functional>
#include <string>

struct BidRequest {
    enum class Kind { Banner, Video };

    Kind Type = Kind::Banner;
    int Width = 0;
    int Height = 0;
    std::string SlotId;
};

struct BidResult {
    bool IsSuccess = false;
    /// The response or the error, in a form that only the mediation service reads.
    std::string Payload;
};

/// A seam: the service that auctions an ad slot before the mediation service fills it.
class IHeaderBidding {
public:
    virtual ~IHeaderBidding() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void UseMediationAsAdNetwork() = 0;
    virtual void UseGeolocation(bool mayUse) = 0;
    /// `onDone` comes later, on the main thread.
    virtual void RequestBid(const BidRequest& request, std::function<void(const BidResult&)> onDone) = 0;
};
