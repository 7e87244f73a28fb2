/*
 * Holds the sprites and text that make up one look, grouped by panel, with UIThemeData joining the
 * groups into one asset. The theme loaders read these members directly and copy them onto the
 * scene's images, labels and toggles.
 */
#pragma once

#include "platform/fields.h"
#include "platform/font.h"
#include "platform/sprite.h"

namespace Corvane {

struct UIText {
    static void Describe(Fields<UIText>& fields);

    std::string Text;
    ::Font Font = ::Font::rounded;
};

struct UPStart {
    static void Describe(Fields<UPStart>& fields);

    UIText StartText;
    Sprite Swerve, Hand;
};

struct UPHeader {
    static void Describe(Fields<UPHeader>& fields);

    Sprite Settings;
    // Each on and off pair goes to one toggle, which picks between the two by its saved state.
    Sprite SettingsSound, SettingsSoundOff, SettingsMusic, SettingsMusicOff, SettingsHaptic, SettingsHapticOff;
    Sprite LevelBackground, MoneyBackground, MoneyIcon;
};

struct UPCompleted {
    static void Describe(Fields<UPCompleted>& fields);

    Sprite Banner, Button;
};
using UPFailed = UPCompleted;

struct UPUpgrade {
    static void Describe(Fields<UPUpgrade>& fields);

    Sprite Upgrade, UpgradeDisable;
};

/// One look for the standard panels, which the theme loaders apply.
class UIThemeData : public Asset {
public:
    static void Describe(Fields<UIThemeData>& fields);

    UPStart Start;
    UPHeader Header;
    UPCompleted Completed;
    UPFailed Failed;
    UPUpgrade Upgrade;
};

}  // namespace Corvane
