#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/ref.h"

namespace Karvel {

/// The analytics service takes only the texts and numbers among these.
using EventValue = std::variant<std::string, double, float, int64_t, int, bool, std::vector<std::string>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;
using ValueParameters = std::vector<std::pair<std::string, EventValue>>;

class IEventTracker : public Tracked {
public:
    virtual bool IsInitialized() const = 0;
    /// Called before the SDK has started, it takes effect when it has.
    virtual void Initialize() = 0;
    virtual void TryStage(int stageNum, const std::string& stageName) = 0;
    virtual void ClearStage(int stageNum, const std::string& stageName) = 0;
    virtual void LogCustomEvent(const std::string& eventName, const TextParameters& parameters) = 0;
    virtual void LogEvent(const std::string& eventName, const ValueParameters& parameters) = 0;

protected:
    /// The stages whose clearing is an attribution event of its own.
    static bool isMilestone(int stageNum) { return stageNum == 10 || stageNum == 20 || stageNum == 30; }
    static ValueParameters asValues(const TextParameters& texts) { return {texts.begin(), texts.end()}; }
};

/// Passes each event to the attribution tracker and then to the analytics tracker.
namespace EventTracker {

void AfterSceneLoad();

void TryStage(int stageNum, const std::string& stageName);
void ClearStage(int stageNum, const std::string& stageName);
void LogCustomEvent(const std::string& eventName, const TextParameters& parameters = {});
void LogEvent(const std::string& eventName, const ValueParameters& parameters = {});

}  // namespace EventTracker
}  // namespace Karvel
