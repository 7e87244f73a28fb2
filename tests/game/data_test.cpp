/*
 * Checks how a stat reckons its value, how a level finds its theme and how a counter climbs. The
 * first two work on plain data; the counter is a component and needs the game open.
 */
#include "game/data/data_shooter.h"
#include "game/data/data_theme.h"
#include "game/data/data_up.h"
#include "run_test.h"

using namespace game;

TEST(StatTest, AddsThenMultipliesThenClamps) {
    DataShooter::Property stat;
    // A stat starts at 1: (1 + 3.5) * 2 = 9. Reset drops what was added but keeps the multiplier,
    // hence 2.
    stat.AddValue(3.5f);
    stat.RewardOfferMultiply = 2;
    EXPECT_EQ(stat.GetValue(), 9);
    stat.Max = 5;
    EXPECT_EQ(stat.GetValue(), 5);
    stat.Reset();
    EXPECT_EQ(stat.GetValue(), 2);
}

TEST(ThemeTest, ALevelHasTheLastThemeThatHasBegun) {
    DataTheme themes;
    themes.Levels = {{.Level = 1}, {.Level = 5}, {.Level = 10}};
    // Level 0 comes before the first theme and gets the last one.
    for (const auto& [level, first] : {std::pair{3, 1}, {5, 5}, {12, 10}, {0, 10}}) {
        EXPECT_EQ(themes.GetItem(level).Level, first) << level;
    }
}

using DataUpTest = RunTest;

TEST_F(DataUpTest, ClimbsThroughItsRangesAndNeverFallsBack) {
    OpenMenu();
    const auto counter =
        Place("components: {game::DataUp: {Id: Count, Items: [{Start: 1, End: 5}, {Start: 5, End: 9}]}}", 0)
            ->GetComponent<DataUp>();
    // The total goes 0.5, 3, 23, 2. Level -1 means that no range has begun, and 23, past the last
    // End, stays in the last range. The loss passes false as its second argument, and Load still
    // gives 23.
    for (const auto& [amount, level] : {std::pair{0.5f, -1}, {2.5f, 0}, {20.f, 1}, {-21.f, 1}}) {
        counter->AddCollect(amount, amount > 0, false);
        EXPECT_EQ(counter->CurrLevel(), level) << counter->Collected;
    }
    EXPECT_EQ(counter->Load(), 23);
}
