/*
 * Shows the company's logo when the settings supply one, and otherwise hides that image and the
 * cross and repositions the maker's logo. It holds no timer: the next scene loads when
 * TransferToGameScene is called, and MissingWayOn tells whether an animator's event is bound to do
 * so. A second component turns its object by a sine of the scene's age.
 */
#include "sdk/scenes/splash_screen.h"

#include "platform/animator.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect.h"
#include "platform/clocks.h"
#include "platform/scene.h"
#include "platform/scenes.h"
#include "sdk/core/zentro_settings.h"

namespace Karvel {
namespace {

constexpr double kSwingDegrees = 60;

}  // namespace

void SplashScreen::Describe(Fields<SplashScreen>& fields) {
    fields.AddOptional("_settings", &SplashScreen::_settings)
        .Add("_karvelLogoImage", &SplashScreen::_karvelLogoImage)
        .Add("_crossImage", &SplashScreen::_crossImage)
        .Add("_companyLogoImage", &SplashScreen::_companyLogoImage)
        .Operation("TransferToGameScene", &SplashScreen::TransferToGameScene)
        .NeedsOn<Rect>("_karvelLogoImage", &SplashScreen::_karvelLogoImage);
}

void SplashScreen::OnCreate() {
    if (!_settings) _settings = ZentroSettings::Instance();
    if (_settings && _settings->companyLogo) {
        _companyLogoImage->Picture = _settings->companyLogo;
        return;
    }
    _companyLogoImage->Object().SetActive(false);
    _crossImage->Object().SetActive(false);
    const Ref<Rect> logo = _karvelLogoImage->GetComponent<Rect>();
    // A logo 200 high ends up at y = -100.
    logo->SetAnchoredPosition({0, -logo->Height() / 2});
}

// The game goes on even when the SDK has no settings.
void SplashScreen::TransferToGameScene() {
    const bool isNamed = _settings && !_settings->gameSceneName.empty();
    scenes::Load(isNamed ? _settings->gameSceneName : scenes::NextName());
}

// Climbs to the topmost parent first, so an animator anywhere in the same hierarchy counts, even
// an inactive one. An empty text means that a way on was found.
std::string SplashScreen::MissingWayOn() const {
    SceneObject* top = &Object();
    while (top->Parent()) top = top->Parent().Get();
    for (const Ref<Animator>& animator : top->GetComponentsInChildren<Animator>(Include::Inactive)) {
        if (animator->TimelineEvent.Calls(*this, "TransferToGameScene")) return {};
    }
    return "no animator's TimelineEvent calls its TransferToGameScene, so the splash never moves on";
}

void Rotate::OnUpdate() {
    // The angle starts at 0, reaches 60 when the clock reads about 1.57, and completes a full
    // swing at about 6.28.
    Object().SetEuler({0, kSwingDegrees * std::sin(clocks::TimeSinceSceneLoad()), 0});
}

}  // namespace Karvel
