#pragma once

#include "framework/sound/feedback_toggles.h"
#include "framework/ui/popup.h"

class Button;
class SDKSettingData;

namespace Corvane {

class UIToggle;

/// Holds the game still from its showing until it has faded away.
class SettingsPopup : public IPopup, public IFeedbackToggles {
public:
    static void Describe(Fields<SettingsPopup>& fields);
    void Construct(Ref<SDKSettingData> sdkSettingData) { _sdkSettingData = sdkSettingData; }

    Ref<UIToggle> SoundToggle() const { return _soundToggle; }
    Ref<UIToggle> HapticToggle() const { return _hapticToggle; }
    bool IsSoundOn() override;
    bool IsHapticOn() override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void openPrivacyPage();

    Ref<Button> _buttonClose, _buttonPrivacy;
    Ref<UIToggle> _soundToggle, _hapticToggle;
    /// Told to the player when the page cannot be opened.
    std::string _noPrivacyPageText;
    Ref<SDKSettingData> _sdkSettingData;
};

}  // namespace Corvane
