#pragma once

#include "platform/component.h"
#include "platform/scenes.h"

class Image;

namespace Karvel {

class ZentroSettings;

/// The maker's logo, with the company's if the settings have one. Its content decides when to move on, by binding an
/// animator's event to TransferToGameScene.
class SplashScreen : public Component, public SceneExit {
public:
    static void Describe(Fields<SplashScreen>& fields);

    void TransferToGameScene();
    std::string MissingWayOn() const override;

private:
    void OnCreate() override;

    /// By default the SDK's own.
    Ref<ZentroSettings> _settings;
    Ref<Image> _karvelLogoImage;
    Ref<Image> _crossImage;
    Ref<Image> _companyLogoImage;
};

/// Swings its object to and fro about the vertical axis.
class Rotate : public Component {
    void OnUpdate() override;
};

}  // namespace Karvel
