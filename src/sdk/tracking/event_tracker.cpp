/*
 * Holds the trackers in one app-wide list and hands every event to each of them in turn. The list
 * is empty until AfterSceneLoad has run, so an event logged earlier reaches no tracker.
 */
#include "sdk/tracking/event_tracker.h"

#include <memory>

#include "platform/app_state.h"
#include "sdk/tracking/firebase_event_tracker.h"
#include "sdk/tracking/singular_event_tracker.h"

namespace Karvel::EventTracker {
namespace {

struct EventTrackers : std::vector<std::unique_ptr<IEventTracker>> {};

EventTrackers& trackers() {
    return AppState<EventTrackers>();
}

}  // namespace

// The order of adding is the order of delivery, attribution first. Both are in the list before
// either is initialized.
void AfterSceneLoad() {
    trackers().push_back(std::make_unique<SingularEventTracker>());
    trackers().push_back(std::make_unique<FirebaseEventTracker>());
    for (const auto& tracker : trackers()) tracker->Initialize();
}

void TryStage(int stageNum, const std::string& stageName) {
    for (const auto& tracker : trackers()) tracker->TryStage(stageNum, stageName);
}

void ClearStage(int stageNum, const std::string& stageName) {
    for (const auto& tracker : trackers()) tracker->ClearStage(stageNum, stageName);
}

void LogCustomEvent(const std::string& eventName, const TextParameters& parameters) {
    for (const auto& tracker : trackers()) tracker->LogCustomEvent(eventName, parameters);
}

void LogEvent(const std::string& eventName, const ValueParameters& parameters) {
    for (const auto& tracker : trackers()) tracker->LogEvent(eventName, parameters);
}

}  // namespace Karvel::EventTracker
