/*
 * Keeps the count behind the loading bar.
 */
#include "framework/levels/level_loading_manager.h"

#include "common/signals/level_signals.h"
#include "platform/signal_bus.h"

void LevelLoadingManager::Initialize() {
    _signalBus->Subscribe<LevelLoadedEndedSignal>(this, &LevelLoadingManager::ResetProgress);
}

float LevelLoadingManager::CheckProgress(int listCount) {
    ++_instantiatedCount;
    // The casts keep the fraction: 3 of 4 gives 0.75. An empty list gives 0 without dividing.
    return listCount == 0 ? 0 : Clamp01(static_cast<float>(_instantiatedCount) / static_cast<float>(listCount));
}
