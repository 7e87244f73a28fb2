#pragma once

#include "platform/container.h"

class RewardResourcesSettings;
class SkipItsSettings;

/// Of the project scope.
class ShopInstaller : public Installer {
public:
    static void Describe(Fields<ShopInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    Ref<SkipItsSettings> _skipItsSettings;
    Ref<RewardResourcesSettings> _rewardResources;
};
