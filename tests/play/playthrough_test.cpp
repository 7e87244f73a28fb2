/*
 * Plays levels by script and compares the results as JSON text: once between two runs from the
 * same start, and once between the sessions before and after a restart.
 */
#include "support/game_test.h"

namespace {

using PlaythroughTest = GameTest;

TEST_F(PlaythroughTest, TenLevelsPlayTheSameTwice) {
    const std::string first = ToJson(Run("play 10")), firstState = ToJson(Run("state"));
    EXPECT_EQ(ParseJson(firstState).At("endless").AsInt(), 11);

    const DateTime date = DriverOptions().Date;
    Restart();
    Options.Date = date;
    // A different data folder keeps the first run's save out of the second, since a restart alone
    // keeps progress. The date is also set back to that of the first run.
    Options.App.DataFolder = Folder.Path() / "again";
    EXPECT_EQ(ToJson(Run("play 10")), first);
    EXPECT_EQ(ToJson(Run("state")), firstState);
}

TEST_F(PlaythroughTest, ARestartKeepsLevelMoneyRopesAndUpgrades) {
    Run("put CurrencyMoney 400\nplay 1");
    const Node before = Run("state");
    const std::string fireRate = ToJson(Saved("FireRateValue"));
    // Without these two checks, ropes and upgrades that were still at their defaults would pass as
    // kept.
    ASSERT_NE(ToJson(before.At("ropes")), "[0]");
    ASSERT_NE(fireRate, "null");

    Restart();
    const Node after = Run("menu\nstate");
    for (const char* kept : {"level", "endless", "money", "ropes"})
        EXPECT_EQ(ToJson(after.At(kept)), ToJson(before.At(kept))) << kept;
    EXPECT_EQ(ToJson(Saved("FireRateValue")), fireRate);
}

}  // namespace
