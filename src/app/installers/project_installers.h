/*
 * Declares the installers of the project scope: two carry settings in fields, and one binds
 * services and holds no data. The settings classes are merely declared here, so including this
 * header does not pull in theirs.
 */
#pragma once

#include "platform/container.h"

// The project scope: what lives from the loading scene to the end of the app.

class BattlePassItemData;
class LevelLoaderPrefabSettings;
class RewardedOfferSettings;
class PetSettings;
class ProgressiveRewardData;
class SDKSettingData;

namespace Corvane {

// These belong to Corvane and the ones above to the global namespace. A declaration in the wrong
// place would name a different class, and the Ref would not fit.
class CurrencySettings;
class EvolveData;
class GameSettingData;
class LeaderboardSettings;
class SoundContainerData;

class ProjectSettingsInstaller : public Installer {
public:
    static void Describe(Fields<ProjectSettingsInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    // Private and without setters: Describe hands out the member pointers through which they are
    // filled.
    Ref<BattlePassItemData> _battlePassItems;
    Ref<EvolveData> _evolveData;
    Ref<ProgressiveRewardData> _skins;
};

class GameSettingsInstaller : public Installer {
public:
    static void Describe(Fields<GameSettingsInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    Ref<GameSettingData> _gameSettings;
    Ref<SDKSettingData> _sdkSettings;
    Ref<SoundContainerData> _soundContainer;
    Ref<RewardedOfferSettings> _rewardedOffers;
    Ref<PetSettings> _pets;
    Ref<LevelLoaderPrefabSettings> _levelPrefabs;
    Ref<CurrencySettings> _currencies;
    Ref<LeaderboardSettings> _leaderboard;
};

class ProjectInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane
