#pragma once

#include "platform/container.h"

class RewardOfferRangeData;
class RewardOfferRopeData;
class RewardOfferSpeedData;

namespace game {
class DataEndLevel;
class DataGame;
}  // namespace game

namespace quelbo::runner {

/// The pools, the runner framework's factories and the gameplay settings.
class GameInstaller : public Installer {
public:
    static void Describe(Fields<GameInstaller>& fields);
    void InstallBindings(Container& container) override;

    Ref<game::DataGame> RefDataGame;
    Ref<game::DataEndLevel> RefDataEndLevel;
    Ref<RewardOfferRopeData> DataRewardRope;
    Ref<RewardOfferRangeData> DataRewardRange;
    Ref<RewardOfferSpeedData> DataRewardSpeed;
};

}  // namespace quelbo::runner
