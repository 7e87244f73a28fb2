/*
 * Slides a settings drawer open and shut and reveals its toggles one after another. Open lengthens
 * the background and starts the reveal when the slide ends; Close stops the reveal, closes the
 * toggles and shrinks the background. Both go through slideTo, which keeps a single slide running.
 * A click on the settings button shows the settings popup instead of moving the drawer.
 */
#include "framework/ui/ui_settings.h"

#include "common/extensions/ui_extensions.h"
#include "framework/ui/settings_popup.h"
#include "framework/ui/ui_toggle.h"

namespace Corvane {
namespace {

constexpr float kSlideSeconds = 0.15f;
constexpr float kRevealSpacing = 0.1f;

}  // namespace

void UISettings::Describe(Fields<UISettings>& fields) {
    fields.Add("_uiButtonSettings", &UISettings::_uiButtonSettings)
        .Add("_bgEndRectHeight", &UISettings::_bgEndRectHeight)
        .Require(
            [](const UISettings& settings) {
                const Ref<Image> drawer = settings.Object().GetComponentInChildren<Image>();
                return drawer && drawer->GetComponent<Rect>();
            },
            "needs an Image with a rect below it, as the drawer that slides out");
}

void UISettings::OnCreate() {
    _bg = Object().GetComponentInChildren<Image>()->GetComponent<Rect>();
    // The height found at creation is the closed one, to which Close returns.
    _bgStartRectHeight = RectExtension::GetHeight(*_bg);
    _uiToggles = Object().GetComponentsInChildren<UIToggle>();
    _uiButtonSettings->OnClick.Add(this, &UISettings::SettingOnClicked);
}

void UISettings::SettingOnClicked() {
    _settingsPopup->Show();
}

void UISettings::Open() {
    slideTo(_bgEndRectHeight).OnComplete([this] { openToggleButton(_reveal.Renew()); });
}

void UISettings::Close() {
    // Cancelling comes first, or a reveal still under way could open further toggles after the
    // loop has closed them.
    _reveal.Cancel();
    for (const Ref<UIToggle>& toggle : _uiToggles) toggle->Close();
    slideTo(_bgStartRectHeight);
}

Tween UISettings::slideTo(float height) {
    // Killing the old slide also keeps the reveal from starting when Close interrupts an opening.
    // The new slide sets out from the height last reached, so turning round halfway makes no jump.
    _bgTween.Kill();
    _bgTween =
        tween::Value(this, _bgCurrentHeight, height, kSlideSeconds, [this](float reached) { setBgHeight(reached); });
    return _bgTween;
}

void UISettings::setBgHeight(float height) {
    _bgCurrentHeight = height;
    RectExtension::SetHeight(*_bg, height);
}

Task UISettings::openToggleButton(CancelToken token) {
    for (const Ref<UIToggle>& toggle : _uiToggles) {
        toggle->Open();
        // With three toggles, they open about 0, 0.1 and 0.2 seconds after the slide has ended.
        co_await RealDelay(kRevealSpacing, token);
    }
}

}  // namespace Corvane
