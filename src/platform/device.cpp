#include "platform/device.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "platform/app_state.h"
#include "platform/logging.h"

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isWebOrStoreAddress(std::string_view address) {
    constexpr std::array<std::string_view, 4> kSchemes = {"https://", "http://", "market://", "itms-apps://"};
    const auto leads = [&](std::string_view scheme) { return address.starts_with(scheme) && address != scheme; };
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == '\x7F'; };
    return std::ranges::any_of(kSchemes, leads) && std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

EnvironmentSettings EnvironmentSettings::OfProcess() {
    return {.AppSettingsUrl = variable("WHIRLCORD_APP_SETTINGS_URL"),
            .LogsWebhook = variable("WHIRLCORD_LOGS_WEBHOOK"),
            .DebugWebhook = variable("WHIRLCORD_DEBUG_WEBHOOK"),
            .MediationKey = variable("WHIRLCORD_MEDIATION_KEY"),
            .AttributionKey = variable("WHIRLCORD_ATTRIBUTION_KEY"),
            .AttributionSecret = variable("WHIRLCORD_ATTRIBUTION_SECRET")};
}

namespace device {

Device& Current() {
    return AppState<Device>();
}

bool IsReachable() {
    return Current().IsReachable();
}

void Vibrate(HapticType type) {
    Current().Vibrate(type);
}

bool OpenAddress(std::string_view address) {
    if (!isWebOrStoreAddress(address)) {
        logging::Warning("An address was not opened: it is not a web or store address.");
        return false;
    }
    const bool opened = Current().Browse(std::string(address));
    if (!opened) logging::Warning("An address was not opened: this device has nothing to show it with.");
    return opened;
}

int SharedInt(const std::string& key, int fallback) {
    const std::string text = SharedString(key, "");
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string SharedString(const std::string& key, const std::string& fallback) {
    const auto& preferences = Current().SharedPreferences;
    const auto found = preferences.find(key);
    return found == preferences.end() ? fallback : found->second;
}

}  // namespace device
