/*
 * Sends log messages to stderr and to registered listeners under one lock, and turns caught
 * exceptions into error messages. Verbose messages reach neither unless switched on, while the
 * printed level holds back stderr alone.
 */
#include "platform/logging.h"

#include <atomic>
#include <cstdio>
#include <list>
#include <mutex>

#include "platform/ref.h"

namespace logging {
namespace {

std::atomic<bool> isVerbose = false;
std::atomic<Level> printedLevel = Level::Verbose;
// Recursive, because listeners are called while it is held and may log something themselves.
std::recursive_mutex lock;
std::list<std::function<void(Level, std::string_view)>> listeners;

const char* prefixOf(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Write(Level level, std::string_view message) {
    if (level == Level::Verbose && !isVerbose) return;
    const std::lock_guard held(lock);
    if (level >= printedLevel) {
        std::fprintf(stderr, "%s%.*s\n", prefixOf(level), static_cast<int>(message.size()), message.data());
    }
    for (const auto& listener : listeners) listener(level, message);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

bool IsVerbose() {
    return isVerbose;
}

void SetVerbose(bool verbose) {
    isVerbose = verbose;
}

void SetPrintedLevel(Level lowest) {
    printedLevel = lowest;
}

// The listener stays registered until the last copy of the returned pointer goes, when the deleter
// erases its entry. A list keeps that iterator valid while other listeners come and go.
std::shared_ptr<void> Listen(std::function<void(Level, std::string_view)> callback) {
    const std::lock_guard held(lock);
    const auto entry = listeners.insert(listeners.end(), std::move(callback));
    return std::shared_ptr<void>(&*entry, [entry](void*) {
        const std::lock_guard held(lock);
        listeners.erase(entry);
    });
}

// Must be called while an exception is being handled: the bare throw raises it again to learn its
// type, and would end the program if there were none.
void Caught(const Tracked* culprit) {
    const std::string where = culprit ? culprit->DebugName() + ": " : "";
    try {
        throw;
    } catch (const std::exception& error) {
        Error("{}{}", where, error.what());
    } catch (...) {
        Error("{}unknown exception", where);
    }
}

}  // namespace logging
