#pragma once

#include <memory>
#include <string>

#include "platform/event.h"

class Canvas;
class Rect;

/// Row by row from the top left.
enum class LogoAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
ENUM_NAMES(LogoAnchor, TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft, BottomCenter,
           BottomRight)

struct LogoImpression {
    std::string PlacementId;
    std::string AdUnitType;
    /// For a thousand impressions.
    double Revenue = 0;
};

/// A small logo that shows while its audio plays. Destroying the unit closes its ad.
class IAudioLogoUnit {
public:
    virtual ~IAudioLogoUnit() = default;

    /// In device-independent points; the offset leads from the anchor into the screen.
    virtual void SetLogo(LogoAnchor anchor, IVec2 offset, int size) = 0;
    /// The logo follows the rectangle from now on, and takes its size from it.
    virtual void LinkLogoToRect(LogoAnchor anchor, Ref<Rect> rect, Ref<Canvas> canvas) = 0;
    virtual bool IsAdAvailable() const = 0;
    virtual void ShowAd() = 0;
    virtual void CloseAd() = 0;

    Event<const LogoImpression&> OnImpression;
};

/// A seam: the service that plays audio ads over the running game. Main thread only.
class IAudioLogoAds {
public:
    virtual ~IAudioLogoAds() = default;

    virtual void Initialize(const std::string& apiKey, const std::string& storeId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::unique_ptr<IAudioLogoUnit> CreateLogoUnit() = 0;
    /// The service's own scene object, which outlives scene loads. It exists once the service is initialised.
    virtual SceneObject& DispatcherObject() = 0;

    virtual void SetGdprConsent(bool hasConsent, const std::string& tcString) = 0;
    virtual void SetDoNotSell(bool doNotSell, const std::string& privacyString) = 0;
    virtual void SetChildDirected(bool isChildDirected) = 0;
    virtual void SetPaused(bool isPaused) = 0;

    Event<> OnInitializationFinished;
    /// With a code and a message.
    Event<int, const std::string&> OnInitializationFailed;
};
