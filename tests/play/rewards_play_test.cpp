/*
 * Takes the game's rewards by tapping their buttons, first with ads that are watched to the end
 * and then with ads that give nothing. Both tests save the same head start before the menu opens,
 * and go from the start screen through a run, a revive and the win screens. The first then
 * restarts and looks for what was earned; the second checks that nothing was granted and that the
 * game still reaches the next level.
 */
#include <fmt/format.h>

#include "game/character/char_skin.h"
#include "game/character/pet_char.h"
#include "game/character/player_char.h"
#include "game/character/skin_changer.h"
#include "support/game_test.h"

using testing::Contains;

namespace {

/// A level with offers on the start screen and in the run, one step before a skin and the offer popup.
constexpr const char* kHeadStart = R"(put EndlessLevel 13
                                     put Level 13
                                     put RaveEventNextRoundLevel 1000
                                     put ProgressiveRewardAmount 80
                                     put MoneyboxValue 40)";

class RewardsPlayTest : public GameTest {
protected:
    /// Taps an offer whose ad is watched to its end, and says whether the offer has gone from the screen.
    bool TakeOffer(const std::string& button) {
        // The wait gives the ad time to end and the reward time to arrive, so the buttons are read
        // after both.
        Run("tap " + button + "\nwait 4.5");
        // The list needs a name: an iterator found in a temporary would be left dangling, and
        // end() must belong to the same list.
        const std::vector<std::string> buttons = Buttons();
        return std::ranges::find(buttons, button) == buttons.end();
    }

    /// Leaves an offer that is still on the screen.
    void Decline() {
        // Does nothing when the button is not there, so it may be called after any attempt to take
        // an offer.
        if (std::ranges::count(Buttons(), "NoThanks") > 0) Run("tap NoThanks\nwait 1");
    }

    // A key that was never saved counts as 0.
    float Number(const std::string& key) { return Saved(key).IsNull() ? 0 : FromNode<float>(Saved(key)); }

    std::string WornSkin() {
        return Resolve<game::PlayerChar>()->GetComponent<game::SkinChanger>()->CurrSkin()->prefabName;
    }
};

TEST_F(RewardsPlayTest, EveryRewardIsTakenByPointerAndKeptAfterARestart) {
    Run(std::string(kHeadStart) + "\nmenu");
    // The moneybox's button stays, for the box fills again.
    EXPECT_FALSE(TakeOffer("MoneyboxOffer"));
    EXPECT_GE(Money(), 40);
    // Below 5 and not exactly 0, since the box, paid out at 40 or more, may have begun to fill
    // again.
    EXPECT_LT(Number("MoneyboxValue"), 5);
    for (const char* offer : {"IncomeOffer", "SpeedOffer"}) EXPECT_TRUE(TakeOffer(offer)) << offer;

    Run("tap StartPanel\nwait 1");
    EXPECT_TRUE(TakeOffer("RunOffer"));
    // Nobody steers here, so the runner is lost sooner or later. Accepting the revive must put the
    // same run back into the state "Game".
    Run("until RevivePopup 80\nwait 0.6\ntap Accept\nwait 4.5");
    EXPECT_EQ(Run("state").At("state").AsText(), "Game");

    Run("until \"You earned\" 80\nwait 1");
    const float beforeBonus = Money();
    Run("tap Accept\nwait 6");
    EXPECT_GT(Money(), beforeBonus);

    Run("until SkinOfferPopup 20\nwait 1\ntap Accept\nuntil NextButton 10\nwait 1\ntap NextButton\nwait 3");
    EXPECT_EQ(WornSkin(), "wrangler");
    EXPECT_THAT(Labels(), Contains("+2 ropes"));
    Run("tap Accept\nwait 5\ntap ShopButton\nwait 1\ntap PetsTab\ntap Get\nwait 4.5\ntap DailyTab\ntap Day1");
    EXPECT_EQ(FromNode<std::vector<Node>>(Saved("DataCapacity")).size(), 3);
    Run("tap Close\nwait 1\nmenu");
    // Noted after the first daily reward, so the sum checked at the end holds the later days
    // alone.
    const float money = Money();

    Restart();
    // The popup of this level offers the next of its list.
    Run("wait 3\ntap Accept\nwait 5\nmenu");
    // The popup accepted just above must leave money, skin and ropes as they were saved.
    EXPECT_FLOAT_EQ(Money(), money);
    EXPECT_EQ(WornSkin(), "wrangler");
    EXPECT_EQ(FromNode<std::vector<Node>>(Saved("DataCapacity")).size(), 3);
    for (int day = 2; day <= 7; ++day)
        Run(fmt::format("clock 24\ntap ShopButton\nwait 0.5\ntap DailyTab\ntap Day{}\ntap Close\nwait 1", day));

    Restart();
    Run("menu");
    // The counter points at the next day to claim, so seven claims leave it at 8.
    EXPECT_EQ(FromNode<int>(Saved("DailyRewardsCurrentDay")), 8);
    EXPECT_EQ(FromNode<int>(Saved("CurrencySkipIts")), 1 + 2 + 3);
    // Days 2 to 7 add 300 + 750 + 2000 = 3050 to the money noted before the first restart.
    EXPECT_FLOAT_EQ(Money(), money + 300 + 750 + 2000);
    Run("tap StartPanel\nwait 1");
    EXPECT_TRUE(Resolve<game::PetChar>()->GetPetEnable());
    EXPECT_EQ(WornSkin(), "wrangler");
    EXPECT_TRUE(TakeOffer("RunOffer"));
}

class RewardsWithoutAdsTest : public RewardsPlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(RewardsWithoutAdsTest, NothingIsGrantedAndNoScreenTrapsThePlayer) {
    Run(std::string(kHeadStart) + "\nmenu\nads " + GetParam());
    // An offer that stays on the screen makes TakeOffer false, and here that is the wanted answer
    // for all three.
    for (const char* offer : {"MoneyboxOffer", "IncomeOffer", "SpeedOffer"}) EXPECT_FALSE(TakeOffer(offer)) << offer;
    EXPECT_EQ(Money(), 0);
    EXPECT_GE(Number("MoneyboxValue"), 40);

    Run("tap StartPanel\nwait 1");
    EXPECT_FALSE(TakeOffer("RunOffer"));
    Run("until RevivePopup 80\nwait 0.6\ntap Accept\nwait 4.5");
    Decline();
    Run("until \"You earned\" 10\nwait 1");
    const float earned = Money();
    // The multiplier, then the skin that this level filled.
    for (int offer = 0; offer < 4 && std::ranges::count(Buttons(), "NextButton") == 0; ++offer) {
        // One round accepts what is on show and then declines it, as the ad brings nothing. The
        // loop ends with the next button or after four rounds, so a screen that never gives way
        // fails the test and does not hang it.
        if (std::ranges::count(Buttons(), "Accept") > 0) Run("tap Accept\nwait 4.5");
        Decline();
    }
    // Reaching the skin's goal unlocks it even without an ad, but the keys for a claimed and an
    // equipped skin must stay unset, as checked below.
    EXPECT_EQ(ToJson(Saved("UnlockedProgressiveRewards")), "[1]");
    Run("tap NextButton\nwait 3\ntap Accept\nwait 4.5");
    Decline();
    Run("menu");
    // Compared exactly, because the money may not change at all after the run's earnings were
    // shown.
    EXPECT_EQ(Money(), earned);
    EXPECT_EQ(Run("state").At("endless").AsInt(), 14);
    for (const char* key : {"EquippedProgressiveReward", "ClaimedProgressiveReward", "DataCapacity"})
        EXPECT_TRUE(Saved(key).IsNull()) << key;
}

// The three words go to the script's `ads` command, and each makes a test with a game of its own.
INSTANTIATE_TEST_SUITE_P(Ads, RewardsWithoutAdsTest, testing::Values("none", "fail", "closed"));

}  // namespace
