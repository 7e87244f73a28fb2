/*
 * A static logging front whose calls go through an abstract logger with three severities. SLogger
 * fills in an empty area and sender where the caller gives none, then hands the line to the logger
 * kept in the app state. That logger is a NullLogger, so the lines end there.
 */
#pragma once

#include <fmt/format.h>

#include <string_view>

#include "platform/app_state.h"
#include "platform/scene.h"

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view message, std::string_view area, const Ref<SceneObject>& sender) = 0;
    virtual void LogWarning(std::string_view message, std::string_view area, const Ref<SceneObject>& sender) = 0;
    virtual void LogError(std::string_view message, std::string_view area, const Ref<SceneObject>& sender) = 0;
};

// Lets callers log without testing whether a logger exists.
class NullLogger : public ILogger {
public:
    void Log(std::string_view, std::string_view, const Ref<SceneObject>&) override {}
    void LogWarning(std::string_view, std::string_view, const Ref<SceneObject>&) override {}
    void LogError(std::string_view, std::string_view, const Ref<SceneObject>&) override {}
};

/// Logging by area. Its logger drops every line; the game's own log is platform/logging.h.
class SLogger {
public:
    template <class Message>
    static void Log(const Message& message, std::string_view area = {}, const Ref<SceneObject>& sender = {}) {
        // The message is turned into text before the logger sees it, so it must be of a type that
        // fmt can format, and the formatting is done even though the line is dropped.
        logger().Log(fmt::to_string(message), area, sender);
    }
    static void LogWarning(std::string_view message, std::string_view area = {}, const Ref<SceneObject>& sender = {}) {
        logger().LogWarning(message, area, sender);
    }
    static void LogError(std::string_view message, std::string_view area = {}, const Ref<SceneObject>& sender = {}) {
        logger().LogError(message, area, sender);
    }

private:
    // The one place that names a concrete logger; the calls above know just the interface.
    static ILogger& logger() { return AppState<NullLogger>(); }
};
