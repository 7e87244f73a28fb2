/*
 * Connects the level signals to ads and analytics, so the code that runs a level need not know
 * about either. Nothing happens until Initialize has subscribed the handlers.
 */
#include "framework/facades/level_hooks.h"

#include "common/signals/level_signals.h"
#include "framework/facades/advertisement.h"
#include "framework/facades/analytics.h"
#include "framework/levels/level_manager.h"
#include "framework/save/save_manager.h"
#include "platform/signal_bus.h"

namespace Corvane {

void AdvertisementManager::Initialize() {
    _signalBus->Subscribe<OnLevelStartedSignal>(this, [this] { _advertisement->ShowBanner(); });
    // No completion is passed, as nothing here waits for the ad. On a spared level the call simply
    // shows nothing.
    _signalBus->Subscribe<OnLevelFailedSignal>(this,
                                               [this] { _advertisement->ShowInterstitial(nullptr, "level_failed"); });
}

void AnalyticManager::Initialize() {
    _signalBus->Subscribe<OnLevelStartedSignal>(this, [this] { _analytics->LevelStarted(level()); });
    _signalBus->Subscribe<OnLevelCompletedSignal>(this, [this] { _analytics->LevelCompleted(level()); });
    _signalBus->Subscribe<OnLevelFailedSignal>(this, [this] { _analytics->LevelFailed(level()); });
}

int AnalyticManager::level() const {
    // Read from the save at each signal instead of being kept. A handler that changes the stored
    // level before this one runs therefore changes the number that is reported.
    return _saveManager->LoadWithin(LevelManager::KEY_ENDLESS_LEVEL, 1, 1);
}

}  // namespace Corvane
