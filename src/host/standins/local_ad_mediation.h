#pragma once

#include <atomic>

#include "host/standins/stand_in.h"
#include "platform/ad_mediation.h"

enum class AdBehaviour { Ready, NotLoaded, FailsToShow, ClosedEarly };

/// Serves placeholder ads, one ad unit for each format.
class LocalAdMediation : public IAdMediation, public StandIn {
public:
    /// Acts at once, also on what has been loaded or has failed to.
    void SetBehaviour(AdBehaviour behaviour);
    // FailsToShow and ClosedEarly count as having ads too, so under them a header bid is still won
    // and an audio logo can still open.
    bool HasAds() const { return _behaviour != AdBehaviour::NotLoaded; }

    void SetSdkKey(const std::string&) override {}
    void Initialize(const std::vector<std::string>& adUnitIds, std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return _isInitialized; }
    void SetPrivacy(AdPrivacy) override {}
    void SetUserId(const std::string&) override {}
    void ShowDebugger() override;
    void SetLocalExtraParameter(AdFormat, const std::string&, const std::string&, const std::string&) override {}

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

private:
    enum class Stock { Empty, Loading, Unfilled, Loaded, Showing };
    struct AdUnit {
        std::string Id;
        Stock State = Stock::Empty;
        CancelSource Loading;
    };

    // The format's number is the index and is not checked, so the values must run from 0 to 2.
    // Another format needs a longer _units.
    AdUnit& unit(AdFormat format) { return _units[static_cast<size_t>(format)]; }
    const AdUnit& unit(AdFormat format) const { return _units[static_cast<size_t>(format)]; }
    AdInfo infoOf(AdFormat format) const;
    void finishLoad(AdFormat format);
    void present(AdFormat format);
    void finishShow(AdFormat format, bool isComplete);
    void refreshBanner();

    AdBehaviour _behaviour = AdBehaviour::Ready;
    // Atomic, so that one thread may ask IsInitialized while another sets the flag.
    std::atomic<bool> _isInitialized = false;
    std::array<AdUnit, 3> _units;

    Ref<SceneObject> _banner;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    bool _isBannerWanted = false;
};
