#include "sdk/sdk.h"

#include "platform/class_registry.h"
#include "platform/engine.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/play_on.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/zentro_settings.h"
#include "sdk/promotion/cp_button.h"
#include "sdk/scenes/splash_screen.h"
#include "sdk/scenes/zentro_test_script.h"
#include "sdk/startup/zentro.h"
#include "sdk/tracking/event_tracker.h"

namespace Karvel {

void SetUpSdk(Engine& engine) {
    engine.Classes().Add<MainThreadDispatcher, PlayOnAnchor, CPButton, SplashScreen, Rotate, ZentroTestScript>();
    // Read as the app starts, so that a broken file stops it there and not at the splash.
    engine.BeforeFirstScene([] { ZentroSettings::Instance(); });
    engine.BeforeFirstScene(AdsManager::RegisterInitializeAPS);
    engine.BeforeFirstScene(AdsManager::RegisterPlayOn);
    engine.BeforeFirstScene(AdsManager::RegisterAdverty);
    engine.AfterFirstScene(Zentro::AfterSceneLoad);
    engine.AfterFirstScene(EventTracker::AfterSceneLoad);
}

}  // namespace Karvel
