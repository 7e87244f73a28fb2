#include <fmt/format.h>

#include "host/desktop/renderer.h"
#include "live/skins/progressive_reward_data.h"
#include "support/game_test.h"

namespace {

/// What a frame may draw, so that a phone without much of a GPU keeps its frame rate.
constexpr int kMostTriangles = 25000;

constexpr const char* kLateGame = R"(put EndlessLevel 13
                                     put Level 13
                                     put RaveEventNextRoundLevel 1000
                                     menu)";

// The tallest phone, the usual one and the squarest tablet that the screens hold.
const auto kShapes = testing::Values(glm::ivec2(800, 1867), glm::ivec2(800, 1733), glm::ivec2(800, 1067));

std::string nameOf(const testing::TestParamInfo<glm::ivec2>& size) {
    return fmt::format("{}x{}", size.param.x, size.param.y);
}

class TriangleBudgetTest : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    TriangleBudgetTest() { Options.Size = GetParam(); }

    int DrawnTriangles() { return Game().Draw().Triangles(); }

    /// The most that one second of the busiest level that was found drew: a full stack of ropes and melons that burst
    /// in front of it.
    int MostTrianglesOfTheBusiestRun(const std::string& setup = "") {
        Run(setup + R"(
               put Level 6
               put FireRateValue 100
               put RangeValue 6
               put DataCapacity [{"Level":4},{"Level":3},{"Level":3},{"Level":2},{"Level":2},{"Level":1},{"Level":1},{"Level":0}]
               menu
               tap StartPanel)");
        int most = 0;
        for (int second = 0; second < 40; ++second) {
            Run("wait 1");
            most = std::max(most, DrawnTriangles());
        }
        return most;
    }
};

// Every frame is drawn, as a window does, and takes the pictures of the cells that came into sight as well. The shop
// opens on the skins, which scroll to the one worn; then the last skin and the first, the pets and the daily rewards.
TEST_P(TriangleBudgetTest, EveryFrameOfTheShopKeepsToTheBudget) {
    Run(kLateGame);
    int most = 0;
    bool isMissingPictures = false;
    Game().AfterFrame = [&] {
        const Renderer& renderer = Game().Draw();
        most = std::max(most, renderer.Triangles());
        isMissingPictures = renderer.IsMissingPictures();
    };
    for (const char* step :
         {"tap ShopButton\nwait 2", "tap MonarchCell\nwait 1", "tap RookieCell\nwait 1", "tap PetsTab\nwait 1",
          "tap UnicornCell\nwait 1", "tap DailyTab\nwait 1", "tap SkinsTab\nwait 1"}) {
        most = 0;
        Run(step);
        EXPECT_LE(most, kMostTriangles) << step;
        EXPECT_FALSE(isMissingPictures) << step;
    }
    Game().AfterFrame = nullptr;
}

TEST_P(TriangleBudgetTest, ARunWithAFullStackKeepsToTheBudget) {
    EXPECT_LE(MostTrianglesOfTheBusiestRun(), kMostTriangles);
}

// The runner wears its skin in the run as well, and the phoenix, with its crest, wings and train, is the heaviest.
TEST_P(TriangleBudgetTest, ARunInTheHeaviestSkinKeepsToTheBudget) {
    const std::string wearing =
        fmt::format("put EquippedProgressiveReward {}", int(ProgressiveRewardType::Finish_Skin_5));
    EXPECT_LE(MostTrianglesOfTheBusiestRun(wearing), kMostTriangles);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriangleBudgetTest, kShapes, nameOf);

}  // namespace
