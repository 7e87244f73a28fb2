#pragma once

#include "platform/component.h"

class Button;
class Label;
class Rect;

namespace Karvel {

/// The SDK's test scene: an operation for each thing that the SDK can do, for content to put on buttons.
class ZentroTestScript : public Component {
public:
    static void Describe(Fields<ZentroTestScript>& fields);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void onAdsInitialized();

    void initializeAds();
    void showInterstitial();
    void showRewarded();
    void showBanner();
    void hideBanner();
    void disableBanner();
    void disableInterstitial();
    void disableRewarded();
    void linkLogo();
    void showLogo();
    void hideLogo();
    void tryStage();
    void clearStage();
    void requestReview();
    void showDebugger();

    Ref<Button> _initializeButton;
    Ref<Label> _interstitialText;
    Ref<Label> _rewardedText;
    Ref<Rect> _logoPlace;
    /// Shown for the length of each full-screen ad.
    Ref<SceneObject> _cover;
    int _stageNum = 1;
};

}  // namespace Karvel
