#include "app/installers/game_installer.h"

#include "game/data/data_end_level.h"
#include "game/data/data_game.h"
#include "live/offers/reward_offer_data.h"
#include "runner/core/pool.h"
#include "runner/states/core_state.h"

namespace quelbo::runner {

void GameInstaller::Describe(Fields<GameInstaller>& fields) {
    fields.Add("RefDataGame", &GameInstaller::RefDataGame)
        .Add("RefDataEndLevel", &GameInstaller::RefDataEndLevel)
        .Add("DataRewardRope", &GameInstaller::DataRewardRope)
        .Add("DataRewardRange", &GameInstaller::DataRewardRange)
        .Add("DataRewardSpeed", &GameInstaller::DataRewardSpeed);
}

void GameInstaller::InstallBindings(Container& container) {
    // Built with the scope, so that it hears of a new level, and empties the pools, before any object spawns from them.
    container.BindService<PoolManager>();
    container.BindFactory<StateGameInit>();
    container.BindFactory<StateGameStart>();
    container.BindFactory<Pool>();
    container.BindLazy<CoreObj::FactoryImplemantation, CoreObj::Factory>();
    container.BindInstance(RefDataGame);
    container.BindInstance(RefDataEndLevel);
    container.BindInstance(DataRewardRope);
    container.BindInstance(DataRewardRange);
    container.BindInstance(DataRewardSpeed);
}

}  // namespace quelbo::runner
