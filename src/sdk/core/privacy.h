#pragma once

#include <mutex>
#include <string>

namespace Karvel {

/// The player's consent. Safe on any thread once the main thread has called Prepare.
class Privacy {
public:
    static void Prepare();

    /// These two read what a consent dialogue has left in the device's shared preferences.
    static int IS_GDPR_APPLICABLE();
    static std::string TCString();

    /// True and empty until the SDK's start has set them.
    static bool HAS_ATT_CONSENT();
    static std::string CCPA_STRING();
    static void SetConsent(bool hasAttConsent, std::string ccpaString);

    /// This platform has no page of tracking permissions.
    static void OpenAppSettings() {}

private:
    std::mutex _lock;
    bool _hasAttConsent = true;
    std::string _ccpaString;
};

}  // namespace Karvel
