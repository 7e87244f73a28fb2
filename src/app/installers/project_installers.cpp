/*
 * Fills the container of the project scope. Two installers bind settings and a third declares the
 * signals and binds the services. For the settings, Describe ties names to members and
 * InstallBindings passes those members on, so the members must be filled in between. A new setting
 * needs a member and a line in both methods.
 */
#include "app/installers/project_installers.h"

#include "app/installers/signals.h"
#include "framework/evolve/evolve_data.h"
#include "framework/facades/analytics_back_ends.h"
#include "framework/facades/factories.h"
#include "framework/facades/level_hooks.h"
#include "framework/facades/sdk_setting_data.h"
#include "framework/levels/level_loader_prefab_settings.h"
#include "framework/save/currency_manager.h"
#include "framework/save/currency_settings.h"
#include "framework/save/save_manager.h"
#include "framework/sound/sound_data.h"
#include "framework/startup/cloud_services_initializer.h"
#include "framework/startup/game_setting_data.h"
#include "live/battle_pass/battle_pass_key_manager.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "live/battle_pass/battle_pass_reward_processor.h"
#include "live/leaderboard/leaderboard_manager.h"
#include "live/offers/rewarded_offer_settings.h"
#include "live/pets/pet_manager.h"
#include "live/skins/progressive_reward_data.h"

namespace Corvane {

// The strings are names in their own right and need not match the members: "ProgressiveRewardData"
// stands for `_skins`. A member can be renamed freely, but a changed string no longer fits data
// written under the old one.
void ProjectSettingsInstaller::Describe(Fields<ProjectSettingsInstaller>& fields) {
    fields.Add("EvolveData", &ProjectSettingsInstaller::_evolveData);
    fields.Add("ProgressiveRewardData", &ProjectSettingsInstaller::_skins);
    fields.Add("BattlePassItemData", &ProjectSettingsInstaller::_battlePassItems);
}

void ProjectSettingsInstaller::InstallBindings(Container& container) {
    container.BindInstance(_evolveData);
    container.BindInstance(_skins);
    container.BindInstance(_battlePassItems);
}

void GameSettingsInstaller::Describe(Fields<GameSettingsInstaller>& fields) {
    fields.Add("GameSettingData", &GameSettingsInstaller::_gameSettings);
    fields.Add("SDKSettingData", &GameSettingsInstaller::_sdkSettings);
    fields.Add("SoundContainerData", &GameSettingsInstaller::_soundContainer);
    fields.Add("RewardedOfferSettings", &GameSettingsInstaller::_rewardedOffers);
    fields.Add("PetSettings", &GameSettingsInstaller::_pets);
    fields.Add("LevelLoaderPrefabSettings", &GameSettingsInstaller::_levelPrefabs);
    fields.Add("CurrencySettings", &GameSettingsInstaller::_currencies);
    fields.Add("LeaderboardSettings", &GameSettingsInstaller::_leaderboard);
}

// Binds the same eight members that Describe lists; one left out here would be filled but could
// not be resolved from the container.
void GameSettingsInstaller::InstallBindings(Container& container) {
    container.BindInstance(_gameSettings);
    container.BindInstance(_sdkSettings);
    container.BindInstance(_soundContainer);
    container.BindInstance(_rewardedOffers);
    container.BindInstance(_pets);
    container.BindInstance(_levelPrefabs);
    container.BindInstance(_currencies);
    container.BindInstance(_leaderboard);
}

// Services start, and so subscribe, in the order of these lines.
void ProjectInstaller::InstallBindings(Container& container) {
    // Comes ahead of the services, so that the signals are declared before a service subscribes on
    // starting.
    DeclareProjectSignals(container.Signals());

    // The factory function settles which implementation stands behind the interface, and this list
    // needs no change when that choice does.
    container.BindMadeBy<IAdvertisement>(AdvertisementFactory::Create);
    container.BindMadeBy<IRemoteConfig>(RemoteConfigFactory::Create);
    // Bound together with its interface, so that users can ask for IAnalytics without naming the
    // class.
    container.BindService<Analytics, IAnalytics>();
    container.BindService<CloudServicesInitializer>();
    container.BindService<AnalyticManager>();
    container.BindService<AdvertisementManager>();
    container.BindService<CurrencyManager>();
    container.BindService<LeaderboardManager>();
    // CurrencyManager and LeaderboardManager stand above this line and have subscribed by the time
    // SaveManager starts. Moving it up would change that.
    container.BindService<SaveManager>();
    // The manager starts, and so subscribes, ahead of the reward processor and the key manager.
    container.BindService<BattlePassManager>();
    container.BindService<BattlePassRewardProcessor>();
    container.BindService<BattlePassKeyManager>();
    container.BindService<PetManager>();
}

}  // namespace Corvane
