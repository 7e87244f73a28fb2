/*
 * Offers a function for each kind of log line, with format strings checked against their arguments
 * at compile time. They pass through the one untemplated Write, which filters and formats.
 */
#pragma once

#include <fmt/format.h>

/// The SDK's log, filtered by the level of its settings. Any thread may write.
namespace Karvel::ZentroLogger {

inline constexpr const char* ZENTRO_TAG = "[ZENTRO]";
inline constexpr const char* ERROR_TAG = "[ERROR]";
inline constexpr const char* WARN_TAG = "[WARN]";
inline constexpr const char* INFO_TAG = "[INFO]";
inline constexpr const char* DEBUG_TAG = "[DEBUG]";

// The values index the channel table in the source file, so a new kind needs a row at the same
// position there.
enum class Kind { Error, Warn, Info, Debug };

void Write(Kind kind, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    // The arguments are passed as named values, not forwarded, because the packed form only refers
    // to them; it lasts until Write returns and must not be stored.
    Write(Kind::Error, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Kind::Warn, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Kind::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Kind::Debug, format, fmt::make_format_args(args...));
}

inline const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace Karvel::ZentroLogger
