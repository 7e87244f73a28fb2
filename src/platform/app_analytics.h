#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/enum_names.h"

struct AnalyticsParameter {
    bool operator==(const AnalyticsParameter&) const = default;

    std::string Name;
    std::variant<std::string, double, int64_t> Value;
};

enum class DependencyStatus { Available, Missing, Outdated };
ENUM_NAMES(DependencyStatus, Available, Missing, Outdated)

/// A seam: the general analytics service, to which the ads SDK reports.
class IAppAnalytics {
public:
    static constexpr const char* kAppOpenEvent = "app_open";

    virtual ~IAppAnalytics() = default;

    /// `onDone` comes later, on any thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    /// Needed once before the first event, and only possible when the dependencies are available.
    virtual void OpenDefaultApp() = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};
