#pragma once

#include "platform/audio_logo_ads.h"
#include "platform/component.h"
#include "platform/task.h"
#include "sdk/ads/ad_type_base.h"

namespace Karvel {

/// The audio logo ad. It plays by itself after every few interstitials, or else on request.
class PlayOn : public AdTypeBase {
public:
    static constexpr const char* AD_PLATFORM = "odeeo";
    static constexpr const char* AD_CURRENCY = "USD";

    class ApplicationLifecycleTracker : public Component {
        void OnAppPause(bool isPaused) override;
    };

    void Initialize();

    /// Whether the service has started, not whether it has an ad.
    bool IsReady() const override;
    bool Show() override;
    void Dispose() override;
    void Hide();
    bool LinkLogoToRectTransform(LogoAnchor anchor, Ref<Rect> rect, Ref<Canvas> canvas);

private:
    void onInitialized();
    void onInterstitialHidden();
    bool hasAd() const;

    std::unique_ptr<IAudioLogoUnit> _adUnit;
    int _shownCount = 0;
};

/// Pins the audio logo to its own rectangle, and then removes itself.
class PlayOnAnchor : public Component {
public:
    static void Describe(Fields<PlayOnAnchor>& fields);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    bool link();
    Task linkOnceStarted();

    LogoAnchor _anchor = LogoAnchor::TopLeft;
    Ref<Rect> _rt;
    Ref<Canvas> _canvas;
};

}  // namespace Karvel
