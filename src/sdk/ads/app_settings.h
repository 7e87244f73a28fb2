#pragma once

#include <string>

#include "platform/enum_names.h"
#include "platform/task.h"

namespace Karvel {

enum class Platform { Android, iOS, Amazon };
ENUM_NAMES(Platform, Android, iOS, Amazon)

Platform PlatformOfThisDevice();

/// Lays the ids and keys from the app-settings endpoint over those of the settings asset. It always comes to its end:
/// after any failure the asset's own values stay in force.
Task GetAppSettings(Platform platform, std::string bundleId, CancelToken token = CancelToken());
/// Says in the log that the download has failed, and why, and that the asset's own values stay in force.
void UseBackupAppSettings(Platform platform, std::string_view reason);

}  // namespace Karvel
