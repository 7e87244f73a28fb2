/*
 * Sets up the template runner's scene: declares its signals, binds the framework's services and
 * makes factories from two objects that content supplies. A second installer binds the player
 * manager, which is taken from the scene. The signals go first, so they are already declared when
 * the services that may use them are bound.
 */
#include "app/installers/template_installers.h"

#include "app/installers/signals.h"
#include "common/signals/level_signals.h"
#include "framework/evolve/evolve_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/sound/haptic_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/settings_popup.h"
#include "framework/ui/ui_manager.h"
#include "framework/upgrades/upgrade_button.h"
#include "framework/upgrades/upgrade_manager.h"
#include "template_runner/level_end/level_end.h"
#include "template_runner/player/player_manager.h"

using namespace Corvane;

void TemplateSceneInstaller::Describe(Fields<TemplateSceneInstaller>& fields) {
    fields.Add("UpgradeButton", &TemplateSceneInstaller::_upgradeButton)
        .Add("LevelEndPart", &TemplateSceneInstaller::_levelEndPart);
}

void TemplateSceneInstaller::InstallBindings(Container& container) {
    DeclareGameSceneSignals(container.Signals());
    // Declared again here, these stay within the scene: the project's services must not count its runs as levels.
    container.Signals()
        .Declare<OnLevelCreatedSignal, OnLevelStartedSignal, OnLevelCompletedSignal, OnLevelFailedSignal>();

    container.BindService<SoundManager>();
    container.BindService<GameManager>();
    container.BindService<HapticManager>();
    container.BindService<UIManager>();
    container.BindService<UpgradeManager>();
    container.BindService<EvolveManager>();
    // Both factories use the references named in Describe, so these must be filled before
    // InstallBindings runs.
    container.BindFactory<UpgradeButton>(_upgradeButton);
    container.BindFactory<LevelEndPart>(_levelEndPart);
    // Bound as the popup and as IFeedbackToggles, so a class can ask for the toggles without
    // knowing the popup.
    container.BindFromScene<SettingsPopup, IFeedbackToggles>();
}

void LevelObjectInstaller::InstallBindings(Container& container) {
    container.BindFromScene<PlayerManager>();
}
