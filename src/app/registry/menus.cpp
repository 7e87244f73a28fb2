/*
 * Registers the framework's menu screens, tabs, toggles, upgrade classes and theme loaders,
 * together with the level-completed screen from live.
 */
#include "app/registry/registry.h"
#include "framework/evolve/evolve_bar.h"
#include "framework/ui/main_menu.h"
#include "framework/ui/settings_popup.h"
#include "framework/ui/ui_button_interactions.h"
#include "framework/ui/ui_failed.h"
#include "framework/ui/ui_settings.h"
#include "framework/ui/ui_start.h"
#include "framework/ui/ui_theme_loaders.h"
#include "framework/ui/ui_toggle.h"
#include "framework/upgrades/upgrade_canvas_main.h"
#include "framework/upgrades/upgrade_data_checker.h"
#include "live/level_end/ui_completed.h"

using namespace Corvane;

void RegisterMenuClasses(ClassRegistry& classes) {
    // TemplateSceneInstaller makes a factory of UpgradeButton from an object that content
    // supplies, and content can name only registered classes.
    classes.Add<UpgradeButton, UpgradeCanvasMain, UpgradeDataChecker, EvolveBar>();
    classes.Add<UIStart, UIHeader, UICompleted, UIFailed, UIButtonInteractions>();
    classes.Add<UISettings, SettingsPopup, UIToggle, UIToggleSound, UIToggleMusic, UIToggleHaptic>();
    classes.Add<TabsUI, TabsUIHorizontal, TabsUIVertical, TabButtonUI>();
    // This MainMenu is not game::MainMenu, which RegisterPresentationClasses adds. The two share
    // only their short name.
    classes.Add<MainMenu, MainMenuTabButton, MainMenuHomeContent>();
    classes.Add<UICanvasThemeLoader, UIStartThemeLoader, UIHeaderThemeLoader>();
    classes.Add<UICompletedThemeLoader, UIFailedThemeLoader, UIGameThemeLoader>();
}
