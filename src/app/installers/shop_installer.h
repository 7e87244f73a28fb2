/*
 * Declares the installer that carries the shop's four settings references. Forward declarations
 * are enough, since the header only names those types inside Ref.
 */
#pragma once

#include "platform/container.h"

class DailyRewardsSettings;
class RewardResourcesSettings;
class ShopSettings;
class SkipItsSettings;

/// Of the project scope.
class ShopInstaller : public Installer {
public:
    static void Describe(Fields<ShopInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    Ref<ShopSettings> _shopSettings;
    Ref<SkipItsSettings> _skipItsSettings;
    Ref<RewardResourcesSettings> _rewardResources;
    Ref<DailyRewardsSettings> _dailyRewards;
};
