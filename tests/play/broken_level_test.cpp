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

TEST_F(BrokenLevelTest, ABrokenFirstLevelGivesWayToOneThatIsPlayedToItsEndAndThenComesTheSecond) {
    Options.AllowsErrors = true;
    WriteContent("resources/Levels/JSON/Level_1.json", "{");
    Run("menu");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_1.json")));
    EXPECT_EQ(Resolve<Corvane::LevelManager>()->GetActiveLevelIndex(), 1);
    const std::string standIn = Resolve<Corvane::LevelManager>()->GetActiveLevelObject()->Name();
    EXPECT_NE(standIn, "Level_1");
    EXPECT_THAT(Labels(), testing::Contains("Level 1"));

    const std::vector<Node> played = Run("play 1").At("levels").AsList();
    ASSERT_EQ(played.size(), 1u);
    SCOPED_TRACE(ToJson(played.front()));
    EXPECT_EQ(played.front().At("level").AsInt(), 1);
    // A real level's length, ended by its rows of boxes and not by a finish across an empty track.
    EXPECT_THAT(FromNode<float>(played.front().At("seconds")), AllOf(Ge(20), Le(60)));
    EXPECT_GE(played.front().At("rows").AsInt(), 1);
    EXPECT_FALSE(FromNode<bool>(played.front().At("finish")));

    EXPECT_EQ(Resolve<Corvane::LevelManager>()->GetActiveLevelObject()->Name(), "Level_2");
    EXPECT_THAT(Labels(), testing::Contains("Level 2"));
    EXPECT_EQ(Saved("Level").AsInt(), 2);
    EXPECT_EQ(Saved("EndlessLevel").AsInt(), 2);
}

TEST_F(BrokenLevelTest, AStandInIsPlayedAgainOnARetryAndItsLevelAgainAfterARestart) {
    Options.AllowsErrors = true;
    WriteContent("resources/Levels/JSON/Level_3.json", "{");
    Run("put Level 3\nput EndlessLevel 3\nmenu");
    const std::string standIn = Resolve<Corvane::LevelManager>()->GetActiveLevelObject()->Name();
    Resolve<Corvane::LevelManager>()->CreateLevel();
    Run("menu");
    EXPECT_EQ(Resolve<Corvane::LevelManager>()->GetActiveLevelObject()->Name(), standIn);

    Run("tap StartPanel\nwait 5");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_3.json"), HasSubstr("Level_3.json")));
    Restart();
    Run("menu");
    EXPECT_THAT(Labels(), testing::Contains("Level 3"));
    EXPECT_NE(Resolve<Corvane::LevelManager>()->GetActiveLevelObject()->Name(), "Level_3");
    EXPECT_EQ(Run("play 1").At("levels").AsList().front().At("level").AsInt(), 3);
    EXPECT_EQ(Resolve<Corvane::LevelManager>()->GetActiveLevelObject()->Name(), "Level_4");
    EXPECT_EQ(Saved("Level").AsInt(), 4);
    EXPECT_EQ(Saved("EndlessLevel").AsInt(), 4);
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_3.json")));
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
