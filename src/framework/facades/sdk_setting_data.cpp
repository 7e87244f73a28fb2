#include "framework/facades/sdk_setting_data.h"

void SDKSettingData::Describe(Fields<SDKSettingData>& fields) {
    fields.Add("IsUpgradeButtonRewardedActive", &SDKSettingData::IsUpgradeButtonRewardedActive)
        .Add("IsInfiniteUpgradeRewarded", &SDKSettingData::IsInfiniteUpgradeRewarded)
        .Add("InterstitialStartLevel", &SDKSettingData::InterstitialStartLevel)
        .Add("InterstitialInterval", &SDKSettingData::InterstitialInterval)
        .Add("PrivacyUrl", &SDKSettingData::PrivacyUrl);
}
