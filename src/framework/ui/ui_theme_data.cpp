/*
 * Publishes the members of the theme structs under text names through Fields, so a whole look can
 * be reached by name. UIThemeData sits at the top and its entries are the other structs, each of
 * which lists its own members in turn. UPFailed is an alias of UPCompleted, so the Completed and
 * Failed entries share one Describe.
 */
#include "framework/ui/ui_theme_data.h"

namespace Corvane {

// The names are plain strings, tied to the members only by these pairs; renaming a member in the
// struct leaves its published name as it was.
void UIText::Describe(Fields<UIText>& fields) {
    fields.Add("Text", &UIText::Text).Add("Font", &UIText::Font);
}

void UPStart::Describe(Fields<UPStart>& fields) {
    fields.Add("StartText", &UPStart::StartText).Add("Swerve", &UPStart::Swerve).Add("Hand", &UPStart::Hand);
}

void UPHeader::Describe(Fields<UPHeader>& fields) {
    fields.Add("Settings", &UPHeader::Settings)
        .Add("SettingsSound", &UPHeader::SettingsSound)
        .Add("SettingsSoundOff", &UPHeader::SettingsSoundOff)
        .Add("SettingsMusic", &UPHeader::SettingsMusic)
        .Add("SettingsMusicOff", &UPHeader::SettingsMusicOff)
        .Add("SettingsHaptic", &UPHeader::SettingsHaptic)
        .Add("SettingsHapticOff", &UPHeader::SettingsHapticOff)
        .Add("LevelBackground", &UPHeader::LevelBackground)
        .Add("MoneyBackground", &UPHeader::MoneyBackground)
        .Add("MoneyIcon", &UPHeader::MoneyIcon);
}

void UPCompleted::Describe(Fields<UPCompleted>& fields) {
    fields.Add("Banner", &UPCompleted::Banner).Add("Button", &UPCompleted::Button);
}

void UPUpgrade::Describe(Fields<UPUpgrade>& fields) {
    fields.Add("Upgrade", &UPUpgrade::Upgrade).Add("UpgradeDisable", &UPUpgrade::UpgradeDisable);
}

void UIThemeData::Describe(Fields<UIThemeData>& fields) {
    fields.Add("Start", &UIThemeData::Start)
        .Add("Header", &UIThemeData::Header)
        .Add("Completed", &UIThemeData::Completed)
        .Add("Failed", &UIThemeData::Failed)
        .Add("Upgrade", &UIThemeData::Upgrade);
}

}  // namespace Corvane
