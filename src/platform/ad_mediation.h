#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/event.h"

enum class AdFormat { Banner, Interstitial, Rewarded };
ENUM_NAMES(AdFormat, Banner, Interstitial, Rewarded)

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
ENUM_NAMES(BannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter,
           BottomRight)

struct AdInfo {
    static constexpr const char* kBanner = "BANNER";
    static constexpr const char* kInterstitial = "INTER";
    static constexpr const char* kRewarded = "REWARDED";

    std::string Description() const { return Format + " ad " + AdUnitId + " from " + NetworkName; }

    std::string AdUnitId;
    /// One of the names above.
    std::string Format;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;
};

struct AdError {
    std::string Code;
    std::string Message;
};

/// What happens to the ads of one format. All are raised on the main thread, and never from within the request.
struct AdEvents {
    Event<const AdInfo&> Loaded;
    Event<const AdError&> LoadFailed;
    Event<const AdInfo&> Displayed;
    Event<const AdError&> DisplayFailed;
    Event<const AdInfo&> RevenuePaid;
    Event<const AdInfo&> RewardReceived;
    Event<const AdInfo&> Hidden;
};

struct AdPrivacy {
    bool HasUserConsent = false;
    bool DoNotSell = true;
    bool IsAgeRestrictedUser = false;
};

/// A seam: the service that picks, loads and shows ads.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    /// `onInitialized` comes later, on any thread.
    virtual void Initialize(const std::vector<std::string>& adUnitIds, std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    /// May be called from any thread.
    virtual void SetPrivacy(AdPrivacy privacy) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ShowDebugger() = 0;

    /// Goes with the ad unit's next load.
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;

    /// For the two full-screen formats.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    AdEvents& Events(AdFormat format) { return _events[static_cast<size_t>(format)]; }

private:
    std::array<AdEvents, 3> _events;
};
