#include <gmock/gmock.h>

#include "game/data/data_shooter.h"
#include "game/data/data_theme.h"

using namespace game;

TEST(StatTest, AddsThenMultipliesThenClamps) {
    DataShooter::Property stat;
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
    for (const auto& [level, first] : {std::pair{3, 1}, {5, 5}, {12, 10}, {0, 10}}) {
        EXPECT_EQ(themes.GetItem(level).Level, first) << level;
    }
}
