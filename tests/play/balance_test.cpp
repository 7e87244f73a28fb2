/*
 * Plays the game through text commands and holds the reported earnings, purchases, durations and
 * finishes to set ranges. Progress carries over from one play command to the next within a test,
 * so a comparison of two ways to play needs a fresh data folder in between.
 */
#include <fmt/format.h>

#include "support/game_test.h"

namespace {

/// Holds the default levels, prices and end rows to the pace that they were tuned for.
class BalanceTest : public GameTest {
protected:
    std::vector<Node> Play(std::string_view arguments) {
        return Run(fmt::format("play {}", arguments)).At("levels").AsList();
    }

    // Relies on the state listing the best rope first, and on there being at least one.
    int BestRope() { return Run("state").At("ropes").AsList().front().AsInt(); }

    void StartAfresh() {
        Restart();
        // The folder name is fixed, so a second call within one test would return to the same
        // data.
        Options.App.DataFolder = Folder.Path() / "afresh";
    }
};

float earnings(std::span<const Node> levels) {
    float sum = 0;
    for (const Node& level : levels) sum += FromNode<float>(level.At("earned"));
    return sum;
}

std::vector<int> finishes(std::span<const Node> levels) {
    std::vector<int> numbers;
    for (const Node& level : levels) {
        if (FromNode<bool>(level.At("finish"))) numbers.push_back(level.At("level").AsInt());
    }
    return numbers;
}

TEST_F(BalanceTest, APlayerWhoWatchesNoAdGrowsSteadilyAndGoesOnPastTheLastLevel) {
    std::vector<Node> levels = Play("15");
    EXPECT_GE(BestRope(), 2);
    // Goes on from level 16, which makes 40 levels in all and explains the 41 expected below.
    std::ranges::copy(Play("25"), std::back_inserter(levels));

    EXPECT_LE(levels.front().At("ropes").AsInt(), 3);
    for (const Node& level : levels) {
        SCOPED_TRACE(ToJson(level));
        EXPECT_THAT(FromNode<float>(level.At("seconds")), testing::AllOf(testing::Ge(25), testing::Le(50)));
        if (level.At("level").AsInt() <= 10) {
            EXPECT_GE(level.At("bought").AsInt(), 1);
        }
    }

    const std::vector<int> finished = finishes(levels);
    // Has to be an assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_THAT(finished, testing::SizeIs(testing::AllOf(testing::Ge(3), testing::Le(10))));
    EXPECT_THAT(finished.front(), testing::AllOf(testing::Ge(6), testing::Le(15)));

    const Node state = Run("state");
    EXPECT_EQ(state.At("endless").AsInt(), 41);
    // The endless count runs on while the level itself stays within 30.
    EXPECT_LE(state.At("level").AsInt(), 30);
}

TEST_F(BalanceTest, SteeringPaysFromTheFirstLevelOn) {
    const std::vector<Node> steered = Play("5");
    StartAfresh();
    const std::vector<Node> straight = Play("5 straight");

    // The first level is also compared alone, since better earnings later on could hide a start
    // where steering hardly pays.
    EXPECT_GE(earnings(std::span(steered).first(1)), 1.5f * earnings(std::span(straight).first(1)));
    EXPECT_GE(earnings(steered), 1.5f * earnings(straight));
}

TEST_F(BalanceTest, AdsHastenTheFirstFinishWithoutGivingItAway) {
    const std::vector<int> finished = finishes(Play("6 accept"));
    ASSERT_FALSE(finished.empty());
    // Six levels with ads must bring a finish, but not before the fourth; without ads the first is
    // expected between 6 and 15.
    EXPECT_GE(finished.front(), 4);
}

TEST_F(BalanceTest, ANewPlayerSeesNoPopupAndNoSideFeature) {
    // The extra wait gives a popup that opens late the time to appear before the buttons are read.
    Run("until StartPanel\nwait 3");
    for (const char* button : {"Close", "NoThanks", "BattlePassButton", "ShopButton", "CalendarButton", "SpeedOffer"})
        EXPECT_THAT(Buttons(), testing::Not(testing::Contains(button)));
}

}  // namespace
