/*
 * Names four settings fields for content to fill, then binds those references and two services
 * into the container.
 */
#include "app/installers/shop_installer.h"

#include "framework/skip_its/skip_its_manager.h"
#include "live/rewards/reward.h"
#include "live/shop/daily_rewards_manager.h"
#include "live/shop/shop_panel.h"

void ShopInstaller::Describe(Fields<ShopInstaller>& fields) {
    // The strings are the keys, and they needn't match the members: RewardResourcesSettings fills
    // _rewardResources. Changing one breaks content that uses the old key.
    fields.Add("ShopSettings", &ShopInstaller::_shopSettings);
    fields.Add("SkipItsSettings", &ShopInstaller::_skipItsSettings);
    fields.Add("RewardResourcesSettings", &ShopInstaller::_rewardResources);
    fields.Add("DailyRewardsSettings", &ShopInstaller::_dailyRewards);
}

void ShopInstaller::InstallBindings(Container& container) {
    container.BindInstance(_shopSettings);
    container.BindInstance(_skipItsSettings);
    container.BindInstance(_rewardResources);
    container.BindInstance(_dailyRewards);
    container.BindService<DailyRewardsManager>();
    container.BindService<SkipItsManager>();
}
