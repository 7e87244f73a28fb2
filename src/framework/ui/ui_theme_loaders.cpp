/*
 * Copies a theme's sprites and text onto the parts of the panels. UICanvasThemeLoader works in two
 * steps: SetThemeData hands the theme to its loaders, then SetTheme makes them apply it. The panel
 * loaders here read the theme without testing it, so the first step has to come before the second.
 * Each ends in the base SetTheme, which hides its panel.
 */
#include "framework/ui/ui_theme_loaders.h"

#include "framework/ui/ui_theme_data.h"
#include "framework/ui/ui_toggle.h"
#include "platform/canvas.h"
#include "platform/scene.h"

namespace Corvane {
namespace {

void setPicture(const Ref<Image>& image, const Sprite& picture) {
    if (image) image->Picture = picture;
}

// Gives the toggle both pictures and shows the on one for now. The toggle picks again from its
// saved state on its first frame, so a switch saved as off does not stay with the wrong picture.
void setPictures(const Ref<UIToggle>& toggle, const Sprite& on, const Sprite& off) {
    if (!toggle) return;
    toggle->OnToggleImage = on;
    toggle->OffToggleImage = off;
    setPicture(toggle->GetComponent<Image>(), on);
}

}  // namespace

void UIThemeLoader::Describe(Fields<UIThemeLoader>& fields) {
    fields.AddOptional("_uiThemeData", &UIThemeLoader::_uiThemeData).Operation("SetTheme", &UIThemeLoader::SetTheme);
}

// Needs a CanvasGroup on the panel. Hiding is done twice over, by alpha and by active state, so
// showing the panel again means undoing both.
void UIThemeLoader::DisablePanel(SceneObject& panel) {
    panel.GetComponent<CanvasGroup>()->Alpha = 0;
    panel.SetActive(false);
}

void UICanvasThemeLoader::Describe(Fields<UICanvasThemeLoader>& fields) {
    fields.Add("_uiThemeLoaders", &UICanvasThemeLoader::_uiThemeLoaders)
        .Operation("SetThemeData", &UICanvasThemeLoader::SetThemeData);
}

// Restyles nothing by itself; the loaders only remember the theme.
void UICanvasThemeLoader::SetThemeData() {
    for (const Ref<UIThemeLoader>& loader : _uiThemeLoaders) loader->UpdateThemeData(_uiThemeData);
}

// Panel loaders turn this call into their own SetTheme. A loader that does not override
// UpdateThemeWithoutShowingAlert inherits the empty one and is passed over.
void UICanvasThemeLoader::SetTheme() {
    for (const Ref<UIThemeLoader>& loader : _uiThemeLoaders) loader->UpdateThemeWithoutShowingAlert();
}

void UIStartThemeLoader::Describe(Fields<UIStartThemeLoader>& fields) {
    fields.AddOptional("_startText", &UIStartThemeLoader::_startText)
        .AddOptional("_swerve", &UIStartThemeLoader::_swerve)
        .AddOptional("_hand", &UIStartThemeLoader::_hand);
}

void UIStartThemeLoader::SetTheme() {
    const UPStart& theme = _uiThemeData->Start;
    if (_startText) {
        _startText->SetText(theme.StartText.Text);
        _startText->SetFont(theme.StartText.Font);
    }
    setPicture(_swerve, theme.Swerve);
    setPicture(_hand, theme.Hand);
    UIPanelThemeLoader::SetTheme();
}

void UIHeaderThemeLoader::Describe(Fields<UIHeaderThemeLoader>& fields) {
    fields.AddOptional("_settings", &UIHeaderThemeLoader::_settings)
        .AddOptional("_sound", &UIHeaderThemeLoader::_sound)
        .AddOptional("_music", &UIHeaderThemeLoader::_music)
        .AddOptional("_haptic", &UIHeaderThemeLoader::_haptic)
        .AddOptional("_moneyBackground", &UIHeaderThemeLoader::_moneyBackground)
        .AddOptional("_moneyIcon", &UIHeaderThemeLoader::_moneyIcon)
        .Add("_upgradeButtons", &UIHeaderThemeLoader::_upgradeButtons);
}

void UIHeaderThemeLoader::SetTheme() {
    const UPHeader& theme = _uiThemeData->Header;
    setPicture(_settings, theme.Settings);
    setPictures(_sound, theme.SettingsSound, theme.SettingsSoundOff);
    setPictures(_music, theme.SettingsMusic, theme.SettingsMusicOff);
    setPictures(_haptic, theme.SettingsHaptic, theme.SettingsHapticOff);
    setPicture(_moneyBackground, theme.MoneyBackground);
    setPicture(_moneyIcon, theme.MoneyIcon);
    // These pictures come from the theme's Upgrade group, not its Header group. Unlike the parts
    // above, the entries are not tested for null, so the list must hold none.
    for (const Ref<Image>& button : _upgradeButtons) {
        button->Picture = _uiThemeData->Upgrade.Upgrade;
        button->DisabledPicture = _uiThemeData->Upgrade.UpgradeDisable;
    }
    UIPanelThemeLoader::SetTheme();
}

}  // namespace Corvane
