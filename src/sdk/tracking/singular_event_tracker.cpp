/*
 * Forwards stage and custom events to the attribution service and writes a log line beside them.
 * Text and typed parameters share one path: both become a value map that is sent, while a separate
 * text form goes to the log. Initialize has to get through before logged events go out; until then
 * they are dropped, not queued.
 */
#include "sdk/tracking/singular_event_tracker.h"

#include "platform/app_state.h"
#include "platform/attribution.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/startup/zentro.h"

namespace Karvel {
namespace {

// std::visit needs a ToNode overload for each type the variant can hold, so a new parameter type
// without one fails to build.
Node mapOf(const ValueParameters& parameters) {
    Node map = Node::Map();
    for (const auto& [key, value] : parameters)
        map.Set(key, std::visit([](const auto& held) { return ToNode(held); }, value));
    return map;
}

// The stage's name is the key and its number the value: stage 3 named Desert goes out as {Desert:
// 3}.
void sendStage(const char* eventName, const char* verb, int stageNum, const std::string& stageName) {
    ZentroLogger::Info("[Singular Event Tracker] {} {} {}", verb, stageName, stageNum);
    Seam<IAttribution>().SendEvent(eventName, mapOf({{stageName, stageNum}}));
}

void send(const std::string& eventName, const ValueParameters& parameters, const std::string& parameterText) {
    if (parameters.empty()) {
        Seam<IAttribution>().SendEvent(eventName);
        ZentroLogger::Info("[Singular Event Tracker] {} logged without any parameters", eventName);
    } else {
        Seam<IAttribution>().SendEvent(eventName, mapOf(parameters));
        ZentroLogger::Info("[Singular Event Tracker] {} logged with parameters: {}", eventName, parameterText);
    }
}

}  // namespace

void SingularEventTracker::Initialize() {
    // A call that comes too early hooks itself to the SDK's start and runs again from there, so
    // the caller need not wait.
    if (!Zentro::isInitialized()) return Zentro::OnZentroInitialized().Add(this, &SingularEventTracker::Initialize);
    if (_isInitialized) return ZentroLogger::Info("Event Tracker is already initialized!");
    ZentroLogger::Info("Initialize Event Tracker");
    _isInitialized = true;
}

void SingularEventTracker::TryStage(int stageNum, const std::string& stageName) {
    if (maySend()) sendStage("Try", "Trying", stageNum, stageName);
}

void SingularEventTracker::ClearStage(int stageNum, const std::string& stageName) {
    if (isMilestone(stageNum)) Seam<IAttribution>().SendEvent(fmt::format("Stage{}", stageNum));
    if (maySend()) sendStage("Clear", "Cleared", stageNum, stageName);
}

void SingularEventTracker::LogCustomEvent(const std::string& eventName, const TextParameters& parameters) {
    if (!maySend()) return;
    // For the log only; the leading break puts each pair on a line of its own below the message.
    std::string lines = "\n";
    for (const auto& [key, value] : parameters) lines += fmt::format("{} : {}\n", key, value);
    send(eventName, asValues(parameters), lines);
}

void SingularEventTracker::LogEvent(const std::string& eventName, const ValueParameters& parameters) {
    if (maySend()) send(eventName, parameters, ToJson(mapOf(parameters)));
}

bool SingularEventTracker::maySend() const {
    if (!_isInitialized) ZentroLogger::Info("Event Tracker is NOT initialized!");
    return _isInitialized;
}

}  // namespace Karvel
