/*
 * Stops game time while the settings are open, and answers whether sound and haptics are on
 * straight from the two toggles. The base popup drives it: OnInit wires the buttons once, OnShow
 * stops the clock and OnHide starts it again.
 */
#include "framework/ui/settings_popup.h"

#include "framework/facades/sdk_setting_data.h"
#include "framework/ui/ui_toggle.h"
#include "platform/canvas/button.h"
#include "platform/clocks.h"
#include "platform/device.h"
#include "platform/toast.h"

namespace Corvane {

void SettingsPopup::Describe(Fields<SettingsPopup>& fields) {
    fields.Add("_buttonClose", &SettingsPopup::_buttonClose)
        .Add("_buttonPrivacy", &SettingsPopup::_buttonPrivacy)
        .Add("_soundToggle", &SettingsPopup::_soundToggle)
        .Add("_hapticToggle", &SettingsPopup::_hapticToggle)
        .Add("_noPrivacyPageText", &SettingsPopup::_noPrivacyPageText);
}

bool SettingsPopup::IsSoundOn() {
    return _soundToggle->GetToggleState();
}

bool SettingsPopup::IsHapticOn() {
    return _hapticToggle->GetToggleState();
}

void SettingsPopup::OnInit() {
    // The fade that Hide starts runs in unscaled time, so it still ends while the time scale is 0;
    // HideAlpha's fade is scaled.
    _buttonClose->OnClick.Add(this, [this] { Hide(); });
    _buttonPrivacy->OnClick.Add(this, &SettingsPopup::openPrivacyPage);
}

void SettingsPopup::OnShow() {
    clocks::SetTimeScale(0);
}

void SettingsPopup::OnHide() {
    clocks::SetTimeScale(1);
}

void SettingsPopup::openPrivacyPage() {
    const std::string& address = _sdkSettingData->PrivacyUrl;
    // An empty address is never handed to the device; it leads to the same message as a failed
    // opening.
    if (address.empty() || !device::OpenAddress(address)) toast::Show(_noPrivacyPageText);
}

}  // namespace Corvane
