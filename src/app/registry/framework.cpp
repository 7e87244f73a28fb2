/*
 * Registers the framework's classes for startup, levels, gates, skip-its, audio and the basic
 * canvas. Its menus and upgrade screens are registered by RegisterMenuClasses.
 */
#include "app/registry/registry.h"
#include "framework/flow/level_prefab.h"
#include "framework/gates/gate.h"
#include "framework/levels/level_label.h"
#include "framework/levels/level_loading_popup.h"
#include "framework/levels/level_saver.h"
#include "framework/levels/rotating_platform.h"
#include "framework/save/currency_label.h"
#include "framework/skip_its/skip_its_views.h"
#include "framework/sound/audio_installer.h"
#include "framework/sound/sound_data.h"
#include "framework/startup/loading_screen_manager.h"
#include "framework/startup/project_services.h"
#include "framework/ui/safe_area_adjuster.h"
#include "framework/ui/ui_canvas_main.h"
#include "framework/ui/ui_panel.h"

using namespace Corvane;

void RegisterFrameworkClasses(ClassRegistry& classes) {
    classes.Add<LoadingScreenManager, ProjectServices>();
    classes.Add<LevelPrefab, LevelLabel, CurrencyLabel, LevelLoadingPopup>();
    // RotatingPlatform is the same class that RegisterLevelKinds has to write as
    // ::RotatingPlatform.
    classes.Add<LevelSaver, SaveableLevelObjectMono, RotatingPlatform, RotatingPlatformForwardForcer>();
    // This Gate comes from framework/gates/gate.h. RegisterRunnerClasses adds another class of
    // that name, from runner/elements/gate.h, and that is the one level files use.
    classes.Add<Gate, GateLock, Gates>();
    classes.Add<SkipItsLabel, SkipItsButtonUpdater>();
    classes.Add<Core::Audio::AudioInstaller, SoundContainer>();
    classes.Add<UICanvasMain, UIPanel, SafeAreaAdjuster>();
}
