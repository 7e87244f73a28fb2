#include <gmock/gmock.h>

#include "framework/flow/game_manager.h"
#include "framework/levels/level_manager.h"
#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

using BrokenLevelTest = GameTest;

TEST_F(BrokenLevelTest, ABrokenFirstLevelGivesWayToOneThatIsPlayedToItsEnd) {
    Options.AllowsErrors = true;
    WriteContent("resources/Levels/JSON/Level_1.json", "{");
    Run("menu");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_1.json")));
    const int standIn = Resolve<Corvane::LevelManager>()->GetActiveLevelIndex();
    EXPECT_NE(standIn, 1);
    EXPECT_EQ(Saved("Level").AsInt(), standIn);
    EXPECT_THAT(Labels(), testing::Contains("Level 1"));

    const std::vector<Node> played = Run("play 1").At("levels").AsList();
    ASSERT_EQ(played.size(), 1u);
    SCOPED_TRACE(ToJson(played.front()));
    EXPECT_EQ(played.front().At("level").AsInt(), 1);
    // A real level's length, ended by its rows of boxes and not by a finish across an empty track.
    EXPECT_THAT(FromNode<float>(played.front().At("seconds")), AllOf(Ge(20), Le(60)));
    EXPECT_GE(played.front().At("rows").AsInt(), 1);
    EXPECT_FALSE(FromNode<bool>(played.front().At("finish")));
    EXPECT_EQ(Run("state").At("endless").AsInt(), 2);
}

TEST_F(BrokenLevelTest, WithNoLevelToBuildTheStartTapStartsNothingAndNothingIsPaid) {
    Options.AllowsErrors = true;
    // With three levels only the first may be drawn, so nothing can stand in for it.
    WriteContent("resources/LevelContainer.yaml", "Levels: [a, b, c]");
    WriteContent("resources/Levels/JSON/Level_1.json", "{");
    Run("wait 4\ntap StartPanel\nwait 100");

    EXPECT_EQ(Resolve<Corvane::GameManager>()->GetState(), Corvane::GameState::Start);
    EXPECT_EQ(Money(), 0);
    EXPECT_THAT(Labels(), Not(testing::Contains("You made it all the way!")));
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_1.json")));
}

}  // namespace
