#include <fmt/ranges.h>

#include "faults/fault_test.h"
#include "framework/levels/level_manager.h"

namespace {

using Counts = std::map<std::string, double>;

class LongPlayTest : public FaultTest {
protected:
    /// The start screen's counts, with the same level and rope on show each time. Each is the least within a few
    /// seconds, since idle animations come and go.
    Counts Census() {
        const std::string ropes = ToJson(Saved("DataCapacity"));
        Run(R"(put DataCapacity [{"Level":0}])");
        Resolve<Corvane::LevelManager>()->CreateLevel(1);
        Counts counts{{"rss_mb", Run("menu\nperf").At("rss_mb").AsDouble()}};
        for (int look = 0; look < 10; ++look) {
            const Node state = Run("wait 0.5\nstate");
            for (const char* kind : {"objects", "tweens", "tasks", "subscriptions"}) {
                const double count = state.At(kind).AsDouble();
                counts[kind] = look == 0 ? count : std::min(counts[kind], count);
            }
        }
        Run("put DataCapacity " + ropes);
        Resolve<Corvane::LevelManager>()->CreateLevel();
        Report(fmt::format("at level {}: {}", Run("state").At("endless").AsInt(), counts));
        return counts;
    }

    /// Drops the driver's record of frame times after each, which would pass for growth.
    void Play(int levels) {
        for (int i = 0; i < levels; ++i) Run("play 1\nperf");
    }
};

TEST_F(LongPlayTest, NothingGrowsWithTheLevelsPlayed) {
    const int levels = Effort(4, 170);
    if (!IsSoak()) Run("put EndlessLevel 30");
    Play(Effort(2, 30));
    const Counts before = Census();
    Play(levels);
    const Counts after = Census();

    // A leak leaves at least one of a kind behind for each level. Pools grow too, but only up to the busiest moment.
    constexpr int kPoolGrowth = 100;
    for (const char* kind : {"tweens", "tasks"}) EXPECT_LT(after.at(kind) - before.at(kind), Effort(4, 10)) << kind;
    for (const char* kind : {"objects", "subscriptions"})
        EXPECT_LT(after.at(kind) - before.at(kind), kPoolGrowth) << kind;
#ifndef __SANITIZE_ADDRESS__  // It holds freed memory back.
    EXPECT_LT(after.at("rss_mb"), before.at("rss_mb") * 1.1);
#endif
}

}  // namespace
