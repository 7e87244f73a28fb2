#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string_view>

class Tracked;

/// The log. Lines go to standard error and to the listeners; any thread may write.
namespace logging {

enum class Level { Verbose, Info, Warning, Error };

void Write(Level level, std::string_view message);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments);

bool IsVerbose();
void SetVerbose(bool verbose);
/// Lines below this level reach the listeners but not standard error.
void SetPrintedLevel(Level lowest);

/// The callback runs on the writer's thread, one line at a time, for as long as the returned handle is kept.
[[nodiscard]] std::shared_ptr<void> Listen(std::function<void(Level, std::string_view)> callback);

/// For lines written per frame or per hit: dropped unless the game runs with --verbose.
template <class... Args>
void Verbose(fmt::format_string<Args...> format, Args&&... args) {
    if (IsVerbose()) WriteFormatted(Level::Verbose, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

/// Logs the exception being handled as an error of `culprit`, which may be null.
void Caught(const Tracked* culprit);

/// Runs game code on the loop's behalf: what it throws is logged and goes no further.
template <class Action>
void Guarded(const Tracked* culprit, Action&& action) {
    try {
        action();
    } catch (...) {
        Caught(culprit);
    }
}

/// As Guarded, but an exception of type Passed goes on to the caller, which cannot do without what it says.
template <class Passed, class Action>
void GuardedBut(const Tracked* culprit, Action&& action) {
    try {
        action();
    } catch (const Passed&) {
        throw;
    } catch (...) {
        Caught(culprit);
    }
}

}  // namespace logging
