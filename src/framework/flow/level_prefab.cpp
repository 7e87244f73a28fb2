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

float LevelPrefab::ElapsedTime() const {
    return _elapsedTime.value_or(static_cast<float>(clocks::Time() - _startTime));
}

void LevelPrefab::levelStarted() {
    _startTime = clocks::Time();
    _elapsedTime.reset();
}

void LevelPrefab::levelEnded() {
    _elapsedTime = ElapsedTime();
}

void Level::Describe(Fields<Level>& fields) {
    fields.Add("Prefab", &Level::Prefab);
}

}  // namespace Corvane
