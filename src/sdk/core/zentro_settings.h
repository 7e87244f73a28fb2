#pragma once

#include "platform/sprite.h"
#include "sdk/core/ad_settings.h"

namespace Karvel {

enum class LogLevel { None, Error, Warning, Info, Debug };
ENUM_NAMES(LogLevel, None, Error, Warning, Info, Debug)

class ZentroSettings : public Asset {
public:
    static void Describe(Fields<ZentroSettings>& fields);

    /// Null unless the resources hold exactly one; the SDK then stays off. The first call must be on the main thread.
    static ZentroSettings* Instance();
    /// Without an asset, a record that names no ad.
    static Karvel::AdSettings& AdSettings();
    /// These two are safe on any thread. The change is not stored.
    static LogLevel GetLogLevel();
    static void SetLogLevel(LogLevel level);

    bool initializeOnLaunch = true;
    float initializationDelay = 1.5f;
    LogLevel logLevel = LogLevel::Warning;
    bool isTestMode = false;
    Karvel::AdSettings adSettings;
    std::string gameKey;
    Sprite companyLogo;
    /// The scene that follows the splash screen.
    std::string gameSceneName;
};

}  // namespace Karvel
