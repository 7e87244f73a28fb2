/*
 * Checks what reward signals and menu purchases do to the wallet, the stats and the ropes, and how
 * long the effects last. Signals are fired as the game would fire them, and the result is read
 * back from the wallet, the character or the stack. Levels and restarts in between separate what
 * is temporary from what is kept. One test adds a component of its own to the game scene, to fire
 * rewards while the scene is still being made.
 */
#include <fstream>

#include "common/signals/reward_signals.h"
#include "framework/save/currency_manager.h"
#include "platform/class_registry.h"
#include "platform/engine.h"
#include "run_test.h"
#include "support/temporary_folder.h"

/// Pays money and grants a rope while the game scene is being made.
struct EarlyReward : Component {
    // Has to run before OnCreate, which fires through the bus stored here.
    void Construct(Ref<SignalBus> signalBus) { _signalBus = signalBus; }
    void OnCreate() override {
        _signalBus->Fire(OnMoneyResourceChanged{50, game::EMoneyStackId::LEVELELEMENT});
        _signalBus->Fire(OnAdditionalRopeActivatedSignal{2});
    }
    Ref<SignalBus> _signalBus;
};

using namespace game;
using Corvane::CurrencyType;
using testing::ElementsAre;

namespace {

using RewardsTest = RunTest;

TEST_F(RewardsTest, MoneyIsMultipliedByIncomeAndOnlyEndBoxesCountForTheLevel) {
    OpenMenu();
    const auto wallet = Resolve<Corvane::CurrencyManager>();
    const float before = wallet->Get(CurrencyType::Money);
    // Adds the difference to the present income, which brings it to exactly 1.5 whatever it
    // started from.
    Stats()->Income.AddValue(1.5f - Stats()->GetIncome());
    Fire(OnMoneyResourceChanged{10, EMoneyStackId::LEVELELEMENT});
    Fire(OnMoneyResourceChanged{-10, EMoneyStackId::LEVELELEMENT});
    Fire<OnDoubleIncomeActivatedSignal>();
    Fire(OnMoneyResourceChanged{10, EMoneyStackId::ENDLEVELBOX});
    // The first 10 pays 10 * 1.5 = 15, the -10 changes nothing, and doubled income makes the last
    // 10 worth 30: 45 in the wallet. Of that, the level's earnings hold just the 30 from the end
    // box.
    EXPECT_FLOAT_EQ(wallet->Get(CurrencyType::Money) - before, 45);
    EXPECT_FLOAT_EQ(wallet->GetLevelEarn(CurrencyType::Money), 30);
}

TEST_F(RewardsTest, MoneyAndRewardsAreTakenFromTheScenesFirstFrameOn) {
    std::ifstream scene(GameContentFolder() / "scenes/game.yaml");
    const std::string text{std::istreambuf_iterator<char>(scene), {}};
    // The entry is appended as text to the scene's own list, so it relies on that list being the
    // last thing in the file and on its two-space indent.
    WriteContent("scenes/game.yaml", text + "  - {name: EarlyReward, components: {EarlyReward: {}}}\n");
    Game();
    // The class is registered once the engine is there and before the menu is opened, as the scene
    // refers to it by name.
    Engine::Current().Classes().Add<EarlyReward>();
    OpenMenu();
    // Neither the 50 nor the two ropes fired during creation may count. The same rope signal, sent
    // again below, does add two.
    EXPECT_EQ(Money(), 0);
    EXPECT_THAT(RopeLevels(), ElementsAre(0));

    Fire(OnAdditionalRopeActivatedSignal{2});
    EXPECT_THAT(RopeLevels(), ElementsAre(0, 0, 0));
}

TEST_F(RewardsTest, BoughtUpgradesReachTheSwingAndTheStackAndSurviveAQuickQuit) {
    Run("put CurrencyMoney 100000");
    OpenMenu();
    const float speed = Character()->GetWhirlingSpeed();
    // The added rope and the first one are both of level 0, so the merge leaves a single rope of
    // level 1.
    Run("tap \"Fire Rate\"\ntap \"Add Rope\"\ntap Merge");
    const float faster = Character()->GetWhirlingSpeed();
    EXPECT_GT(faster, speed);

    // No wait comes before the restart: the purchases must be saved by then, even if the merge is
    // still being shown.
    Restart();
    Game().Wait(1);
    EXPECT_EQ(Character()->GetWhirlingSpeed(), faster);
    EXPECT_THAT(RopeLevels(), ElementsAre(1));
}

TEST_F(RewardsTest, BoostsActAtOnceAndLastOneLevelButRopesStay) {
    OpenMenu();
    const float rate = Stats()->GetFireRate(), range = Stats()->GetRange(), income = Stats()->GetIncome();
    Fire<OnSpeedActivatedSignal>();
    EXPECT_EQ(Character()->GetWhirlingSpeed(), rate + Tuning()->RewardOffers.RewardSpeed);
    Fire<OnRangeActivatedSignal>();
    EXPECT_EQ(Stats()->GetRange(), range + Tuning()->RewardOffers.RewardRange);
    Fire<OnTripleShootActivatedSignal>();
    EXPECT_EQ(Character()->GetShootType(), EShootType::TRIPLE);
    Fire<OnGoldWeaponActivatedSignal>();
    EXPECT_TRUE(Character()->GetGoldMode());
    Fire<OnDoubleIncomeActivatedSignal>();
    Fire(OnAdditionalRopeActivatedSignal{2});

    StartRun();
    // One played level ends the five boosts, while the two ropes granted above stay beside the
    // first.
    NextLevel();
    EXPECT_EQ(Character()->GetWhirlingSpeed(), rate);
    EXPECT_EQ(Stats()->GetRange(), range);
    EXPECT_EQ(Stats()->GetIncome(), income);
    EXPECT_EQ(Character()->GetShootType(), EShootType::SINGLE);
    EXPECT_FALSE(Character()->GetGoldMode());
    EXPECT_THAT(RopeLevels(), ElementsAre(0, 0, 0));
}

}  // namespace
