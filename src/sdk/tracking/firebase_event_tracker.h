#pragma once

#include <functional>

#include "platform/app_analytics.h"
#include "sdk/tracking/event_tracker.h"

struct AdInfo;

namespace Karvel {

/// Reports to the analytics service, paid impressions included. What comes before that is ready waits, in order.
class FirebaseEventTracker : public IEventTracker {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void TryStage(int stageNum, const std::string& stageName) override;
    void ClearStage(int stageNum, const std::string& stageName) override;
    void LogCustomEvent(const std::string& eventName, const TextParameters& parameters) override;
    void LogEvent(const std::string& eventName, const ValueParameters& parameters) override;

private:
    void onDependenciesChecked(DependencyStatus status);
    void TrackAdRevenue(const AdInfo& info);
    void logStage(const char* eventName, int stageNum, const std::string& stageName);

    bool _isInitialized = false;
    std::vector<std::function<void()>> _onInitialized;
};

}  // namespace Karvel
