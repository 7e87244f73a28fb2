/*
 * Announces a built level and measures its run on the scaled game clock. Construct must come
 * first, as it stores the signal bus that LevelCreated uses and subscribes the timing handlers.
 */
#include "framework/flow/level_prefab.h"

#include "common/signals/level_signals.h"
#include "platform/clocks.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

namespace Corvane {

void LevelPrefab::Construct(Ref<SignalBus> signalBus) {
    _signalBus = signalBus;
    _signalBus->Subscribe<OnLevelStartedSignal>(this, &LevelPrefab::levelStarted);
    _signalBus->Subscribe<OnLevelCompletedSignal>(this, &LevelPrefab::levelEnded);
    _signalBus->Subscribe<OnLevelFailedSignal>(this, &LevelPrefab::levelEnded);
}

void LevelPrefab::LevelCreated(bool isCalendarLevel) {
    _signalBus->Fire(OnLevelCreatedSignal{isCalendarLevel});
}

float LevelPrefab::ElapsedTime() {
    // Subtracted as doubles and narrowed afterwards, so a large clock value does not cost
    // precision. A start at 12 and a call at 15.5 give 3.5.
    _elapsedTime = static_cast<float>(clocks::Time() - _startTime);
    return _elapsedTime;
}

void LevelPrefab::levelStarted() {
    // Each start signal sets this anew, so a retry is timed from zero.
    _startTime = clocks::Time();
}

void LevelPrefab::levelEnded() {
    ElapsedTime();
}

void Level::Describe(Fields<Level>& fields) {
    fields.Add("Prefab", &Level::Prefab);
}

}  // namespace Corvane
