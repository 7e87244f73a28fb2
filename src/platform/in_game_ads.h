#pragma once

#include <string>

#include "platform/ref.h"

class Camera;

struct InGameAdsSetup {
    enum class Mode { Mobile, Desktop };

    std::string ApiKey;
    Mode PlatformMode = Mode::Mobile;
    bool RestrictsUserData = true;
    std::string TcString;
    int GdprApplies = 0;
    std::string PrivacyString;
};

/// A seam: the service that puts ads on surfaces of the game's world.
class IInGameAds {
public:
    virtual ~IInGameAds() = default;

    virtual void Initialize(const InGameAdsSetup& setup) = 0;
    /// The camera by which the service judges what the player sees.
    virtual void SetMainCamera(Ref<Camera> camera) = 0;
    virtual void Terminate() = 0;
};
