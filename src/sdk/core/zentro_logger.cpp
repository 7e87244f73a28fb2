/*
 * Turns a log call into one tagged line of the platform's log, unless the settings' level leaves
 * its kind out.
 */
#include "sdk/core/zentro_logger.h"

#include "platform/logging.h"
#include "sdk/core/zentro_settings.h"

namespace Karvel::ZentroLogger {
namespace {

struct Channel {
    // The lowest level in the settings at which this kind is written.
    LogLevel From;
    const char* Tag;
    // Debug lines go out at the platform's Info level, and only their tag tells them apart.
    logging::Level Into;
};

/// In the order of Kind.
constexpr Channel kChannels[]{
    {LogLevel::Error, ERROR_TAG, logging::Level::Error},
    {LogLevel::Warning, WARN_TAG, logging::Level::Warning},
    {LogLevel::Info, INFO_TAG, logging::Level::Info},
    {LogLevel::Debug, DEBUG_TAG, logging::Level::Info},
};

}  // namespace

void Write(Kind kind, fmt::string_view format, fmt::format_args arguments) {
    const Channel& channel = kChannels[static_cast<int>(kind)];
    // Checked before any formatting, so a line that is left out costs little.
    if (ZentroSettings::GetLogLevel() < channel.From) return;
    logging::Write(channel.Into, fmt::format("{}{} {}", ZENTRO_TAG, channel.Tag, fmt::vformat(format, arguments)));
}

}  // namespace Karvel::ZentroLogger
