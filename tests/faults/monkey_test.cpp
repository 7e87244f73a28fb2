/*
 * Taps about at random while ads, network and date change underneath, then checks that a level can
 * still be played.
 */
#include <fmt/format.h>

#include "faults/fault_test.h"

namespace {

/// The parameter is the seed. Even seeds start from an advanced save.
class MonkeyTest : public FaultTest, public testing::WithParamInterface<int> {
protected:
    /// A command that changes the ads, the network or the date.
    std::string Upset() {
        // Entries that stand twice are drawn twice as often, which favours working ads and a
        // network.
        static const std::vector<std::string> kUpsets{"ads ready", "ads ready", "ads none",   "ads fail",  "ads closed",
                                                      "online on", "online on", "online off", "clock 1",   "clock 25",
                                                      "clock 800", "clock -3",  "clock -50",  "clock -800"};
        return kUpsets[Game().Chance().Int(0, std::ssize(kUpsets))];
    }
};

TEST_P(MonkeyTest, NothingBreaksAndTheGameCanStillBePlayed) {
    Options.App.Seed = GetParam();
    if (GetParam() % 2 == 0) PlayEveryFeature();

    for (int left = Effort(90, 3600); left > 0;) {
        // The last stretch is cut to what is left, so the total is exact.
        const int seconds = std::min(left, Game().Chance().Int(1, 20));
        Run(fmt::format("monkey {}\n{}", seconds, Upset()));
        left -= seconds;
    }
    PlayALevel();
    Report(fmt::format("seed {} ended at level {}", GetParam(), Run("state").At("endless").AsInt()));
}

// Range leaves out its end, so the brief form runs seeds 1 and 2, one for each kind of start.
INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::Range(1, Effort(2, 20) + 1), testing::PrintToStringParamName());

}  // namespace
