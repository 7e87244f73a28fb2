#include "app/installers/shop_installer.h"

#include "framework/skip_its/skip_its_manager.h"
#include "live/rewards/reward.h"

void ShopInstaller::Describe(Fields<ShopInstaller>& fields) {
    fields.Add("SkipItsSettings", &ShopInstaller::_skipItsSettings);
    fields.Add("RewardResourcesSettings", &ShopInstaller::_rewardResources);
}

void ShopInstaller::InstallBindings(Container& container) {
    container.BindInstance(_skipItsSettings);
    container.BindInstance(_rewardResources);
    container.BindService<SkipItsManager>();
}
