#pragma once

#include "sdk/tracking/event_tracker.h"

namespace Karvel {

/// Reports to the attribution service. What comes before the SDK's start is dropped.
class SingularEventTracker : public IEventTracker {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void TryStage(int stageNum, const std::string& stageName) override;
    void ClearStage(int stageNum, const std::string& stageName) override;
    void LogCustomEvent(const std::string& eventName, const TextParameters& parameters) override;
    void LogEvent(const std::string& eventName, const ValueParameters& parameters) override;

private:
    bool maySend() const;

    bool _isInitialized = false;
};

}  // namespace Karvel
