/*
 * Follows the money that spinning ropes put into the moneybox: how much a top earns, when earning
 * pauses, and how an ad pays it out. Several tests stop the swing first, because a whirling one
 * would go on changing the amount under test.
 */
#include "game/moneybox/moneybox.h"

#include "framework/save/currency_manager.h"
#include "game/moneybox/idle_money_fx.h"
#include "run_test.h"

using testing::Contains;

namespace {

class MoneyboxTest : public RunTest {
protected:
    Ref<game::Moneybox> Box() { return Resolve<game::Moneybox>(); }
};

TEST_F(MoneyboxTest, EachRopeEarnsByItsLevelUntilTheBoxIsFull) {
    OpenMenu({2, 1, 0});
    // With the swing at a standstill, the only top is the one made here.
    Character()->StopWhirling();
    Run("wait 0.5");
    Box()->SetAmount(0);
    Resolve<game::IdleMoneyFx>()->StartGroup(Stack()->GetRopes(), 30);
    const auto& levels = Tuning()->Ropes.Items;
    // Ropes of levels 2, 1 and 0 add one earning each from the tuning table, whose index is the
    // rope's level.
    EXPECT_FLOAT_EQ(Box()->Amount(), levels[0].IdleEarnMoney + levels[1].IdleEarnMoney + levels[2].IdleEarnMoney);

    Character()->RestoreWhirlingSpeed();
    // Just 0.01 short of full, so the next earning would overshoot; the amount must end on the
    // capacity exactly.
    Box()->SetAmount(Tuning()->Moneybox.MaxCapacity - 0.01f);
    Run("wait 2");
    EXPECT_EQ(Box()->Amount(), Tuning()->Moneybox.MaxCapacity);
}

TEST_F(MoneyboxTest, NothingIsEarnedInARunAndNothingLostByQuitting) {
    OpenMenu();
    StartRun();
    Run("wait 0.2");
    // Read 0.2 s into the run rather than at its start; from here on the amount has to stand
    // still.
    const float amount = Box()->Amount();
    EXPECT_GT(amount, 0);
    Run("wait 2");
    EXPECT_EQ(Box()->Amount(), amount);

    NextLevel();
    Run("wait 2");
    const float atQuit = Box()->Amount();
    EXPECT_GT(atQuit, amount);
    Restart();
    // Kept short, so that hardly any time passes for new earnings to blur the comparison with the
    // amount at quitting.
    Run("wait 0.1");
    EXPECT_FLOAT_EQ(Box()->Amount(), atQuit);
}

TEST_F(MoneyboxTest, AnAdEmptiesItOnceAtTheIncomeRate) {
    Run("put MoneyboxValue 40");
    OpenMenu();
    Character()->StopWhirling();
    Stats()->Income.RewardOfferMultiply = 2;
    Run("key J\nwait 1");
    // The key by itself must pay nothing; the payout comes from tapping the offer.
    EXPECT_EQ(Money(), 0);

    const float amount = Box()->Amount();
    Run("tap MoneyboxOffer\nwait 3.5");
    // The multiplier of 2 applies to the payout: a box of 40 would give 80. The box is then empty
    // on screen and in the save, and its offer is still there.
    EXPECT_FLOAT_EQ(Money(), 2 * amount);
    EXPECT_THAT(Labels(), Contains("$0.0"));
    EXPECT_THAT(Buttons(), Contains("MoneyboxOffer"));
    EXPECT_EQ(FromNode<float>(Saved("MoneyboxValue")), 0);
}

}  // namespace
