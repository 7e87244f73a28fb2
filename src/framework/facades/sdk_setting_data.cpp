/*
 * Ties the members of two settings assets to the text names under which they are described.
 */
#include "framework/facades/sdk_setting_data.h"

void SDKSettingData::Describe(Fields<SDKSettingData>& fields) {
    // A new member needs its own entry here, or it stays unknown to whatever works through the
    // description.
    fields.Add("IsUpgradeButtonRewardedActive", &SDKSettingData::IsUpgradeButtonRewardedActive)
        .Add("IsInfiniteUpgradeRewarded", &SDKSettingData::IsInfiniteUpgradeRewarded)
        .Add("InterstitialStartLevel", &SDKSettingData::InterstitialStartLevel)
        .Add("InterstitialInterval", &SDKSettingData::InterstitialInterval)
        .Add("PrivacyUrl", &SDKSettingData::PrivacyUrl);
}

void SDKKeyIdentifierData::Describe(Fields<SDKKeyIdentifierData>& fields) {
    // All seven members are strings, so a name paired with the wrong member still compiles; check
    // each pair by eye.
    fields.Add("AndroidGameId", &SDKKeyIdentifierData::AndroidGameId)
        .Add("AndroidSdkKey", &SDKKeyIdentifierData::AndroidSdkKey)
        .Add("IosGameId", &SDKKeyIdentifierData::IosGameId)
        .Add("IosSdkKey", &SDKKeyIdentifierData::IosSdkKey)
        .Add("SocialAppName", &SDKKeyIdentifierData::SocialAppName)
        .Add("SocialAppId", &SDKKeyIdentifierData::SocialAppId)
        .Add("SocialClientToken", &SDKKeyIdentifierData::SocialClientToken);
}
