#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/enum_names.h"

enum class HapticType { Selection, Success, Warning, Failure, Default, Light, Medium, Heavy };
ENUM_NAMES(HapticType, Selection, Success, Warning, Failure, Default, Light, Medium, Heavy)

/// Addresses and secrets. Each is empty unless it is set, and none may be logged or shown.
struct EnvironmentSettings {
    /// Reads the WHIRLCORD_* environment variables.
    static EnvironmentSettings OfProcess();

    std::string AppSettingsUrl;
    std::string LogsWebhook;
    std::string DebugWebhook;
    std::string MediationKey;
    std::string AttributionKey;
    std::string AttributionSecret;
};

/// The device seam. As it stands it is online, has no settings and does nothing; a host or a test fills in the rest.
struct Device {
    std::string Manufacturer = "Unknown";
    std::string Model = "Unknown";
    std::string Platform = "Unknown";
    EnvironmentSettings Environment;
    /// The device's default shared preferences, where a consent dialogue leaves its answers.
    std::map<std::string, std::string> SharedPreferences;

    std::function<bool()> IsReachable = [] { return true; };
    std::function<void(HapticType)> Vibrate = [](HapticType) {};
    /// For device::OpenAddress, which vets the address first.
    std::function<bool(const std::string& address)> Browse = [](const std::string&) { return true; };
};

namespace device {

/// The running app's device.
Device& Current();

/// Whether there is a network of any kind.
bool IsReachable();
void Vibrate(HapticType type);

/// Shows a web or store address outside the game. Any other kind is refused with a warning.
bool OpenAddress(std::string_view address);

int SharedInt(const std::string& key, int fallback);
std::string SharedString(const std::string& key, const std::string& fallback);

}  // namespace device
