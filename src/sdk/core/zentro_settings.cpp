/*
 * Looks up the one settings asset at first use and serves it from app state from then on. Without
 * a single match a blank object with the defaults takes its place, so the ad settings and the log
 * level can still be read, while Instance returns null.
 */
#include "sdk/core/zentro_settings.h"

#include <atomic>

#include "platform/app_state.h"
#include "platform/content.h"
#include "platform/logging.h"
#include "sdk/core/zentro_logger.h"

namespace Karvel {
namespace {

// The wide search runs only if the usual place holds nothing; two assets found there already end
// in the error.
Ref<ZentroSettings> findTheAsset() {
    std::vector<Ref<ZentroSettings>> found = LoadAllAssets<ZentroSettings>("resources/ZentroSettings");
    if (found.empty()) {
        logging::Info("NOT found, search all");
        found = LoadAllAssets<ZentroSettings>("resources");
    }
    if (found.size() == 1) return found.front();
    // Written straight to the platform's log: ZentroLogger would ask for the log level, and so for
    // the very lookup that is still being constructed.
    logging::Error("{}{} Found 0 or multiple {}s in Resources folder. There should only be one.",
                   ZentroLogger::ZENTRO_TAG, ZentroLogger::ERROR_TAG, "ZentroSettings");
    return nullptr;
}

struct SettingsLookup {
    /// A settings file that cannot be read is broken content, which stops the start, not a missing one.
    SettingsLookup() {
        logging::GuardedBut<ContentError>(nullptr, [this] { Found = findTheAsset(); });
    }
    ZentroSettings& InForce() { return Found ? *Found : Blank; }

    Ref<ZentroSettings> Found;
    // Also takes the changes made through AdSettings and SetLogLevel when there is no asset.
    ZentroSettings Blank;
};

}  // namespace

void ZentroSettings::Describe(Fields<ZentroSettings>& fields) {
    fields.Add("initializeOnLaunch", &ZentroSettings::initializeOnLaunch)
        .Add("initializationDelay", &ZentroSettings::initializationDelay)
        .Add("logLevel", &ZentroSettings::logLevel)
        .Add("isTestMode", &ZentroSettings::isTestMode)
        .Add("adSettings", &ZentroSettings::adSettings)
        .Add("gameKey", &ZentroSettings::gameKey)
        .Add("companyLogo", &ZentroSettings::companyLogo)
        .Add("gameSceneName", &ZentroSettings::gameSceneName);
}

ZentroSettings* ZentroSettings::Instance() {
    return AppState<SettingsLookup>().Found.Get();
}

AdSettings& ZentroSettings::AdSettings() {
    return AppState<SettingsLookup>().InForce().adSettings;
}

LogLevel ZentroSettings::GetLogLevel() {
    // Any thread may log while another sets the level, so both sides go through atomic_ref; a
    // plain access beside them would be a data race.
    return std::atomic_ref(AppState<SettingsLookup>().InForce().logLevel).load();
}

void ZentroSettings::SetLogLevel(LogLevel level) {
    std::atomic_ref(AppState<SettingsLookup>().InForce().logLevel).store(level);
}

}  // namespace Karvel
