/*
 * Binds what lives with a scene. One installer covers the general services, the settings popup and
 * two factories, and the other adds the game scene's signals with the services for offers and
 * progressive rewards. The two prefabs must have been filled through Describe before
 * InstallBindings passes them to their factories.
 */
#include "app/installers/scene_installers.h"

#include "app/installers/signals.h"
#include "framework/evolve/evolve_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_prefab.h"
#include "framework/levels/level_loader.h"
#include "framework/levels/level_loading_manager.h"
#include "framework/levels/level_manager.h"
#include "framework/sound/haptic_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/settings_popup.h"
#include "framework/ui/ui_manager.h"
#include "framework/upgrades/upgrade_button.h"
#include "framework/upgrades/upgrade_manager.h"
#include "live/calendar/calendar_game_manager.h"
#include "live/offers/offer_manager.h"
#include "live/offers/rate_us_manager.h"
#include "live/offers/reward_offer_manager.h"
#include "live/skins/progressive_reward_manager.h"

namespace Corvane {

// The strings name the fields in the scene's data, so they must stay as they are even if a member
// is renamed.
void SceneInstaller::Describe(Fields<SceneInstaller>& fields) {
    fields.Add("LevelPrefab", &SceneInstaller::_levelPrefab);
    fields.Add("UpgradeButton", &SceneInstaller::_upgradeButton);
}

// Services start, and so subscribe, in the order of these lines.
void SceneInstaller::InstallBindings(Container& container) {
    container.BindService<SoundManager>();
    container.BindService<GameManager>();
    container.BindService<HapticManager>();
    container.BindService<UIManager>();
    // LevelManager starts, and so subscribes, ahead of the loader and the loading manager.
    container.BindService<LevelManager>();
    container.BindService<LevelLoader>();
    container.BindService<LevelLoadingManager>();
    container.BindService<RateUsManager>();
    container.BindService<UpgradeManager>();
    container.BindService<EvolveManager>();
    container.BindService<RewardOfferManager>();
    container.BindFactory<LevelPrefab>(_levelPrefab);
    container.BindFactory<UpgradeButton>(_upgradeButton);
    // After UIManager: the result panel must judge the missions before this service clears them.
    container.BindService<CalendarGameManager>();
    // The popup is taken from the scene and not created, and it answers for IFeedbackToggles too.
    container.BindFromScene<SettingsPopup, IFeedbackToggles>();
}

}  // namespace Corvane

void RunnerSceneInstaller::InstallBindings(Container& container) {
    // Stands first, so that the signals are declared when the two services below start.
    DeclareGameSceneSignals(container.Signals());
    container.BindService<Corvane::OfferManager>();
    container.BindService<ProgressiveRewardManager>();
}
