#include <fmt/format.h>

#include "host/desktop/renderer.h"
#include "support/game_test.h"

namespace {

/// What a frame may draw, so that a phone without much of a GPU keeps its frame rate.
constexpr int kMostTriangles = 25000;

constexpr const char* kLateGame = R"(put EndlessLevel 13
                                     put Level 13
                                     put RaveEventNextRoundLevel 1000
                                     menu)";

// The tallest phone and the squarest tablet that the screens hold.
const auto kShapes = testing::Values(glm::ivec2(800, 1867), glm::ivec2(800, 1067));

std::string nameOf(const testing::TestParamInfo<glm::ivec2>& size) {
    return fmt::format("{}x{}", size.param.x, size.param.y);
}

class TriangleBudgetTest : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    TriangleBudgetTest() { Options.Size = GetParam(); }

    int DrawnTriangles() { return Game().Draw().Triangles(); }
};

// The first frame takes the pictures of every cell in sight as well.
TEST_P(TriangleBudgetTest, TheShopKeepsToTheBudgetAsItsListFirstShows) {
    Run(std::string(kLateGame) + "\ntap ShopButton\nwait 0.4");
    EXPECT_LE(DrawnTriangles(), kMostTriangles) << "skins";
    Run("wait 1.5");
    EXPECT_LE(DrawnTriangles(), kMostTriangles) << "skins, scrolled";
    Run("tap PetsTab\nwait 0.2");
    EXPECT_LE(DrawnTriangles(), kMostTriangles) << "pets";
}

// The busiest level that was found: a full stack of ropes and melons that burst in front of it.
TEST_P(TriangleBudgetTest, ARunWithAFullStackKeepsToTheBudget) {
    Run(R"(put Level 6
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
    EXPECT_LE(most, kMostTriangles);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriangleBudgetTest, kShapes, nameOf);

}  // namespace
