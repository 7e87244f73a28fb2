#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "framework/flow/game_manager.h"
#include "framework/levels/level_loader.h"
#include "framework/levels/level_manager.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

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
    // A lone opening brace is an object that never closes, so the parser fails before any field of
    // the level is looked at.
    WriteContent("resources/Levels/JSON/Level_1.json", "{");
    Run("menu");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_1.json")));
    EXPECT_EQ(Resolve<Corvane::LevelManager>()->GetActiveLevelIndex(), 1);
    const std::string standIn = Resolve<Corvane::LevelManager>()->GetActiveLevelObject()->Name();
    EXPECT_NE(standIn, "Level_1");
    EXPECT_THAT(Labels(), testing::Contains("Level 1"));

    const std::vector<Node> played = Run("play 1").At("levels").AsList();
    // An assertion and not an expectation, since front() on an empty list below would be
    // undefined.
    ASSERT_EQ(played.size(), 1u);
    SCOPED_TRACE(ToJson(played.front()));
    EXPECT_EQ(played.front().At("level").AsInt(), 1);
    // A real level's length, ended by its rows of boxes and not by a finish across an empty track.
    EXPECT_THAT(FromNode<float>(played.front().At("seconds")), AllOf(Ge(20), Le(60)));
    EXPECT_GE(played.front().At("rows").AsInt(), 1);
    EXPECT_FALSE(FromNode<bool>(played.front().At("finish")));

    // Level 2 has an intact file, so name and number agree again, and progress was saved as after
    // any level that was won.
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
    // Two reports are expected for the whole stretch since the test began, which holds two builds
    // of level 3: one for the menu and one by CreateLevel.
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_3.json"), HasSubstr("Level_3.json")));
    Restart();
    Run("menu");
    EXPECT_THAT(Labels(), testing::Contains("Level 3"));
    EXPECT_NE(Resolve<Corvane::LevelManager>()->GetActiveLevelObject()->Name(), "Level_3");
    EXPECT_EQ(Run("play 1").At("levels").AsList().front().At("level").AsInt(), 3);
    EXPECT_EQ(Resolve<Corvane::LevelManager>()->GetActiveLevelObject()->Name(), "Level_4");
    EXPECT_EQ(Saved("Level").AsInt(), 4);
    EXPECT_EQ(Saved("EndlessLevel").AsInt(), 4);
    // One report covers the new session: the start on level 3. Moving on to level 4 adds none.
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_3.json")));
}

TEST_F(BrokenLevelTest, WithNoLevelToBuildTheStartTapStartsNothingAndNothingIsPaid) {
    Options.AllowsErrors = true;
    // With three levels only the first may be drawn, so nothing can stand in for it.
    WriteContent("resources/LevelContainer.yaml", "Levels: [a, b, c]");
    WriteContent("resources/Levels/JSON/Level_1.json", "{");
    // The wait of 100 is longer than the 60 seconds that the first test allows a level, so a run
    // that had begun in spite of the error would have had time to show up in the state, the money
    // or the labels.
    Run("wait 4\ntap StartPanel\nwait 100");

    EXPECT_EQ(Resolve<Corvane::GameManager>()->GetState(), Corvane::GameState::Start);
    EXPECT_EQ(Money(), 0);
    EXPECT_THAT(Labels(), Not(testing::Contains("You made it all the way!")));
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_1.json")));
}

Node shippedLevel(int id) {
    // Opens the file on disk directly and not through the game's content loader. A file that
    // cannot be opened leaves the text empty, and ParseJson gets it like that.
    std::ifstream file(GameContentFolder() / "resources/Levels/JSON" / (LevelLoader::LevelName(id) + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return ParseJson(text.str());
}

/// The first level with one more element: the first of `type` among the shipped levels, placed at the start.
Node firstLevelWith(int type, const std::string& field, const std::string& value) {
    Node level = shippedLevel(1);
    // The search starts at level 1 itself and has no upper end: the return inside is the way out,
    // so `type` must occur in some shipped level.
    for (int id = 1;; ++id) {
        const Node other = shippedLevel(id);
        for (const Node& element : other.At("SaveableObjectList").AsList()) {
            if (element.At("Type").AsInt() != type) continue;
            // Append hands back the copy inside `level`, so the edits below leave the element of
            // the other level as it was.
            Node& added = level.Find("SaveableObjectList")->Append(element);
            added.Find("TransformVariables")->Set("Position", ParseJson(R"({"X":0,"Y":0,"Z":12})"));
            // `value` is JSON text, so "1e8" arrives as a number and not as a string.
            if (!field.empty()) added.Find("Data")->Set(field, ParseJson(value));
            return level;
        }
    }
}

TEST_F(BrokenLevelTest, NoNumberInALevelFileMakesTheGameWorkWithoutBound) {
    Options.AllowsErrors = true;
    // Several fields are tried on both sides of a bound: a Value of 99999 is played while 1e8 is
    // refused. The size decides which rule speaks: 1e30 still fits a float and meets the rule on
    // money, whereas 1e39 is beyond the largest float, about 3.4e38, and fails as a number.
    const struct {
        int Type;
        std::string Field, Value;
        const char* Refusal;  // null: the level is played
    } cases[] = {
        {60, "Value", "1e8", "Value is more money than a level may hold"},
        {60, "Value", "99999", nullptr},
        {60, "MoneyCountPerValue", "0", nullptr},
        {15, "TotalMoney", "1e30", "TotalMoney is more money than a level may hold"},
        {37, "SpeedMultiplier", "1e6", "SpeedMultiplier must lie above 0 and at most 10"},
        {37, "SpeedMultiplier", "0", "SpeedMultiplier must lie above 0 and at most 10"},
        {40, "JumpDistance", "1e6", "JumpDistance must lie from 0 to 50"},
        {40, "JumpDistance", "-30", "JumpDistance must lie from 0 to 50"},
        {40, "JumpDuration", "1e6", "JumpDuration must lie from 0 to 5"},
        {14, "MaxCapacity", "1e6", "MaxCapacity is out of range"},
        {16, "MaxRope", "1e6", "MaxRope is too large"},
        {60, "Value", "1e39", "the number is too large"},
    };
    for (const auto& wild : cases) {
        SCOPED_TRACE(fmt::format("{} {}: {}", wild.Type, wild.Field, wild.Value));
        // The file is written before the restart so that the new session reads it. Level is then
        // put back to 1, because a case that was played has moved the saved progress on to the
        // next level.
        WriteContent("resources/Levels/JSON/Level_1.json", ToJson(firstLevelWith(wild.Type, wild.Field, wild.Value)));
        Restart();
        Run("put Level 1\nmenu");
        if (wild.Refusal) {
            // Exactly one error must name both the file and the broken rule, so a refusal for some
            // other reason does not pass.
            EXPECT_THAT(Game().TakeErrors(), ElementsAre(AllOf(HasSubstr("Level_1.json"), HasSubstr(wild.Refusal))));
            EXPECT_NE(Resolve<Corvane::LevelManager>()->GetActiveLevelObject()->Name(), "Level_1")
                << "a stand-in is played";
            continue;
        }
        EXPECT_THAT(Game().TakeErrors(), testing::IsEmpty());
        // Nine stacks of the shipped level and the wild one, each of a dozen items at most.
        EXPECT_LE(Run("state").At("objects").AsInt(), 4000);
        const std::vector<Node> played = Run("play 1").At("levels").AsList();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_GE(played.front().At("rows").AsInt(), 1);
    }
}

TEST_F(BrokenLevelTest, ALevelOfMoreElementsThanALevelMayHoldIsRefused) {
    Options.AllowsErrors = true;
    Node level = shippedLevel(1);
    Node& elements = *level.Find("SaveableObjectList");
    // A copy and not a reference, since appending to the list may move its elements while the loop
    // still reads this one.
    const Node first = elements.AsList().front();
    while (elements.AsList().size() <= LevelSaveContainer::kMostElements) elements.Append(first);
    WriteContent("resources/Levels/JSON/Level_1.json", ToJson(level));
    Run("menu");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("a level holds at most 300 elements")));
    EXPECT_NE(Resolve<Corvane::LevelManager>()->GetActiveLevelObject()->Name(), "Level_1");
}

}  // namespace
