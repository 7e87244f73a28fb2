/*
 * Downloads the ad ids for this app and platform and writes them over the values in AdSettings.
 * GetAppSettings checks the address, sends the request and hands the reply to apply, which throws
 * on anything unusable. The settings are written only after all checks have passed, so a failure
 * needs no undoing: it is logged, and the old values remain. The ads read these settings when they
 * are created, so the download has to end before that.
 */
#include "sdk/ads/app_settings.h"

#include "platform/device.h"
#include "platform/http.h"
#include "sdk/core/network_helper.h"
#include "sdk/core/uri_helper.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/core/zentro_settings.h"

namespace Karvel {
namespace {

struct AppIds {
    static void Describe(Fields<AppIds>& fields);

    std::string maxISAdUI, maxRVAdUI, maxBNAdUI;
    std::string apsAppId, apsISId, apsRVId, apsBNId;
    std::string playOnKey, storeId, advertyKey;
};

// The quoted names are the JSON keys of the reply and must match the endpoint, whatever the
// members are called.
void AppIds::Describe(Fields<AppIds>& fields) {
    fields.Add("maxISAdUI", &AppIds::maxISAdUI)
        .Add("maxRVAdUI", &AppIds::maxRVAdUI)
        .Add("maxBNAdUI", &AppIds::maxBNAdUI)
        .Add("apsAppId", &AppIds::apsAppId)
        .Add("apsISId", &AppIds::apsISId)
        .Add("apsRVId", &AppIds::apsRVId)
        .Add("apsBNId", &AppIds::apsBNId)
        .Add("playOnKey", &AppIds::playOnKey)
        .Add("storeId", &AppIds::storeId)
        .Add("advertyKey", &AppIds::advertyKey);
}

struct AppSettingsData {
    static void Describe(Fields<AppSettingsData>& fields) { fields.Add("data", &AppSettingsData::data); }

    // Optional, so that a reply without data can be told from one whose ids are empty.
    std::optional<AppIds> data;
};

// Copies each value as it is, so an empty id in the reply also replaces the one in the settings.
// The store id has no Android counterpart here.
void fillAndroid(AdSettings& settings, const AppIds& ids) {
    settings.AOS_IS_AdUnitID = ids.maxISAdUI;
    settings.AOS_RV_AdUnitID = ids.maxRVAdUI;
    settings.AOS_BN_AdUnitID = ids.maxBNAdUI;
    settings.AOS_APS_AppID = ids.apsAppId;
    settings.AOS_APS_IS_SlotID = ids.apsISId;
    settings.AOS_APS_RV_SlotID = ids.apsRVId;
    settings.AOS_APS_BN_SlotID = ids.apsBNId;
    settings.AOS_PlayOnApiKey = ids.playOnKey;
    settings.AOS_AdvertyApiKey = ids.advertyKey;
}

// A new id has to be added here, in fillAndroid and in AppIds::Describe, or it is lost on the way.
void fillIos(AdSettings& settings, const AppIds& ids) {
    settings.iOS_IS_AdUnitID = ids.maxISAdUI;
    settings.iOS_RV_AdUnitID = ids.maxRVAdUI;
    settings.iOS_BN_AdUnitID = ids.maxBNAdUI;
    settings.iOS_APS_AppID = ids.apsAppId;
    settings.iOS_APS_IS_SlotID = ids.apsISId;
    settings.iOS_APS_RV_SlotID = ids.apsRVId;
    settings.iOS_APS_BN_SlotID = ids.apsBNId;
    settings.iOS_PlayOnApiKey = ids.playOnKey;
    settings.iOS_storeID = ids.storeId;
    settings.iOS_AdvertyApiKey = ids.advertyKey;
}

std::string addressFor(const std::string& endpoint, Platform platform, const std::string& bundleId) {
    // The names the endpoint expects, which differ from those of the enum; whatever is neither
    // Android nor iOS is sent as "amazon".
    const std::string name = platform == Platform::Android ? "android" : platform == Platform::iOS ? "ios" : "amazon";
    const std::string uri = UriHelper::CreateUri(endpoint, {"/appInfo/mobileClient"});
    return UriHelper::AddQuery(UriHelper::AddQuery(uri, "platform", name), "bundleId", bundleId);
}

std::string failureText(Platform platform, std::string_view reason) {
    return fmt::format("Failed to get app settings for {}: {}", EnumName(platform), reason);
}

/// Throws, with nothing changed, when the reply is of no use.
void apply(Platform platform, const http::Response& response) {
    // An error text means the request itself failed, so it is tested before the status.
    if (!response.Error.empty()) throw std::runtime_error(response.Error);
    if (!response.IsSuccess()) {
        const std::string failure = failureText(platform, response.StatusName());
        ZentroLogger::Warn("{}", failure);
        throw std::runtime_error(failure);
    }
    ZentroLogger::Debug("App settings for {} downloaded successfully.", EnumName(platform));
    // Parsed into a local first, so a reply that cannot be read leaves the settings untouched.
    const std::optional<AppIds> ids = NetworkHelper::DeserializeJsonContent<AppSettingsData>(response).data;
    if (!ids) throw std::runtime_error("the reply has no data");
    if (platform == Platform::Android) fillAndroid(ZentroSettings::AdSettings(), *ids);
    if (platform == Platform::iOS) fillIos(ZentroSettings::AdSettings(), *ids);
}

}  // namespace

void UseBackupAppSettings(Platform platform, std::string_view reason) {
    // Logging is all there is to do: the backup is simply what the settings already hold.
    ZentroLogger::Error("{}", failureText(platform, reason));
    ZentroLogger::Warn("Using backup app settings for {}.", EnumName(platform));
}

Platform PlatformOfThisDevice() {
    // Decided by the manufacturer alone: "Amazon" gives Amazon and any other name gives Android,
    // so iOS is never returned.
    return device::Current().Manufacturer == "Amazon" ? Platform::Amazon : Platform::Android;
}

Task GetAppSettings(Platform platform, std::string bundleId, CancelToken token) {
    const std::string endpoint = device::Current().Environment.AppSettingsUrl;
    // A missing address is a valid configuration, so it is logged as information and not as a
    // failure.
    if (endpoint.empty()) co_return ZentroLogger::Info("No app settings address is set; skipping the download.");
    // Refused before any request is made, so the bundle id is not sent over a plain connection.
    if (!http::IsSecure(endpoint)) co_return UseBackupAppSettings(platform, "the address must be HTTPS");

    const std::string address = addressFor(endpoint, platform, bundleId);
    const http::Response response = co_await NetworkHelper::GetAsync(address, token);
    // Turns whatever apply reports, from a bad status to missing data, into one log entry, so the
    // caller's start can go on.
    try {
        apply(platform, response);
    } catch (const std::exception& failure) {
        UseBackupAppSettings(platform, failure.what());
    }
}

}  // namespace Karvel
