/*
 * Runs the whole game on small generated levels and follows how LevelManager picks, builds, saves
 * and replaces them. A test writes its level files first, then fires button or debug signals, lets
 * a few frames pass and looks at the level roots, the open panels, the loading popup and the saved
 * numbers. Two numbers are kept: Level is the level that was built or is due, and EndlessLevel is
 * the place in the sequence, which runs on past the last level.
 */
#include <fmt/format.h>

#include "common/signals/button_signals.h"
#include "common/signals/debug_signals.h"
#include "common/signals/level_signals.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_prefab.h"
#include "framework/levels/level_loading_popup.h"
#include "framework/levels/level_manager.h"
#include "framework/ui/ui_canvas_main.h"
#include "framework/ui/ui_panel.h"
#include "platform/canvas.h"
#include "support/game_test.h"

using namespace Corvane;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::UnorderedElementsAre;

namespace {

const std::string kPlatform = R"({"Type":70,"TransformVariables":{"Position":{"Z":90},"Scale":{"X":1,"Y":1,"Z":1}}})";

std::string levelOf(const std::string& elements) {
    return R"({"SaveableObjectList":[)" + elements + "]}";
}

class LevelFlowTest : public GameTest {
protected:
    LevelFlowTest() {
        Options.Scene = "game";
        SetLevelCount(5);
    }

    // The container's entries matter by their number, so each is just an x; for 2 the list reads
    // [x,x,], where the last comma adds no entry. A smaller count later on leaves the extra files
    // in place but no longer lists them.
    void SetLevelCount(int count) {
        std::string names;
        for (int id = 1; id <= count; ++id) {
            WriteLevel(id, levelOf(kPlatform));
            names += "x,";
        }
        WriteContent("resources/LevelContainer.yaml", "Levels: [" + names + "]");
    }
    void WriteLevel(int id, const std::string& text) {
        WriteContent(fmt::format("resources/Levels/JSON/Level_{}.json", id), text);
    }

    // Three frames are enough for the level change behind a signal to finish, so callers can look
    // at the result at once.
    template <class Signal>
    void Fire(Signal signal = Signal()) {
        Resolve<SignalBus>()->Fire(signal);
        Game().Step(3);
    }
    Ref<LevelManager> Levels() { return Resolve<LevelManager>(); }
    GameState State() { return Resolve<GameManager>()->GetState(); }
    std::vector<int> SavedNumbers() { return {Saved("Level").AsInt(), Saved("EndlessLevel").AsInt()}; }

    // Also shows leftovers: a level that was not removed would appear as a second name.
    static std::vector<std::string> Roots() {
        std::vector<std::string> names;
        for (const Ref<LevelPrefab>& level : FindComponents<LevelPrefab>()) names.push_back(level->Object().Name());
        return names;
    }
    std::vector<UIType> OpenPanels() {
        std::vector<UIType> open;
        for (const UI& entry : Resolve<UICanvasMain>()->UIList()) {
            if (entry.UIPanel->Object().IsActive()) open.push_back(entry.UIType);
        }
        return open;
    }
    // The popup is looked up even while inactive. It counts as covering the game as long as it
    // blocks taps.
    static bool IsCovered() {
        return FindComponent<LevelLoadingPopup>(Include::Inactive)->GetComponent<CanvasGroup>()->BlocksRaycasts;
    }
};

TEST_F(LevelFlowTest, SignalsTakeTheGameThroughALevelAndARestartResumes) {
    using enum UIType;
    Run("wait 0.1");
    EXPECT_THAT(Roots(), ElementsAre("Level_1"));
    EXPECT_THAT(OpenPanels(), UnorderedElementsAre(HeaderPanel, StartPanel));

    Fire<OnButtonStartClickedSignal>();
    EXPECT_THAT(OpenPanels(), UnorderedElementsAre(HeaderPanel, GamePanel));
    Resolve<GameManager>()->GameFailed();
    Game().Step(2);
    EXPECT_THAT(OpenPanels(), UnorderedElementsAre(HeaderPanel, FailedPanel));

    const Ref<LevelPrefab> failed = Levels()->GetActiveLevelPrefab();
    Fire<OnRetryLevelButtonClickedSignal>();
    // The old reference turns false once its object is destroyed, which shows that a retry builds
    // Level_1 anew and does not just reset it.
    EXPECT_FALSE(failed);
    EXPECT_THAT(Roots(), ElementsAre("Level_1"));
    EXPECT_EQ(State(), GameState::Start);

    Fire<OnButtonStartClickedSignal>();
    Resolve<GameManager>()->GameCompleted();
    Game().Step(2);
    EXPECT_THAT(OpenPanels(), UnorderedElementsAre(HeaderPanel, CompletedPanel));

    Fire<OnNextLevelButtonClickedSignal>();
    EXPECT_THAT(Roots(), ElementsAre("Level_2"));
    EXPECT_THAT(OpenPanels(), UnorderedElementsAre(HeaderPanel, StartPanel));

    Restart();
    Run("wait 0.3");
    EXPECT_THAT(Roots(), ElementsAre("Level_2"));
    EXPECT_THAT(Labels(), Contains("Level 2"));
}

// With five levels, 4 and 5 are left out of the draw. Each round starts from level 5 again, so the
// next place is 6 every time while the level built varies: after a draw of 3, Level is saved as 3
// and EndlessLevel as 6.
TEST_F(LevelFlowTest, AfterTheLastLevelComesAnyButTheLastTwo) {
    Run("wait 0.1");
    std::set<int> picked;
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(Levels()->LoadLevel(5));
        Levels()->LoadLevel();
        picked.insert(Levels()->GetActiveLevelIndex());
    }
    EXPECT_THAT(picked, ElementsAre(1, 2, 3));
    EXPECT_THAT(SavedNumbers(), ElementsAre(Levels()->GetActiveLevelIndex(), 6));
}

TEST_F(LevelFlowTest, ALevelNumberThatDoesNotExistIsNeverSaved) {
    SetLevelCount(2);
    // Neither 9 nor -4 names one of the two levels, and both saved numbers are replaced by 1.
    Run("put Level 9\nput EndlessLevel -4\nwait 0.1");
    EXPECT_THAT(Roots(), ElementsAre("Level_1"));
    EXPECT_THAT(SavedNumbers(), ElementsAre(1, 1));

    EXPECT_TRUE(Levels()->LoadLevel(2));
    Game().Step(3);
    EXPECT_THAT(Roots(), ElementsAre("Level_2"));
    EXPECT_THAT(SavedNumbers(), ElementsAre(2, 2));
}

TEST_F(LevelFlowTest, ANumberWithoutALevelLoadsARandomOne) {
    Run("wait 0.1");
    // 0 and -3 lie before the first level, 6 and 40 behind the last of five. The return value
    // reports that the number has no level, yet one is built. For 40, Level is saved as the one
    // drawn and EndlessLevel as 40; for 0 and -3, EndlessLevel becomes 1.
    for (const int number : {0, -3, 6, 40}) {
        EXPECT_FALSE(Levels()->LoadLevel(number)) << number;
        Game().Step(3);
        const int built = Levels()->GetActiveLevelIndex();
        EXPECT_THAT(built, AllOf(Ge(1), Le(3))) << number;
        EXPECT_THAT(Roots(), ElementsAre(fmt::format("Level_{}", built))) << number;
        EXPECT_THAT(SavedNumbers(), ElementsAre(built, std::max(number, 1))) << number;
    }
}

TEST_F(LevelFlowTest, OfTwoRequestsOnlyTheNewerIsEverBuilt) {
    Run("wait 0.1");
    Levels()->CreateLevel(2);
    // The second request comes before a frame has run, so level 2 is dropped unbuilt.
    Fire(DebugOptionsLoadLevelSignal{3});
    EXPECT_THAT(Roots(), ElementsAre("Level_3"));

    Destroy(Levels()->GetActiveLevelObject());
    Game().Step(3);
    EXPECT_THAT(Roots(), IsEmpty());
    // Neither CreateLevel nor the debug signal moves the player's own number, which stays at 1.
    EXPECT_EQ(Levels()->GetActiveLevelIndex(), 1);
}

TEST_F(LevelFlowTest, ACalendarLevelStartsByItselfAndLeavesTheNumbersAlone) {
    WriteContent("resources/CalendarRepository.yaml", "Levels: [{day: 4}]");
    // The calendar level of day 4 lives in the file Level_1004, which is 1000 plus the day.
    WriteLevel(1004, levelOf(kPlatform));
    Run("put Level 2\nwait 0.1");

    // Day 30 has no entry; 4, the one day listed, is used and returned.
    EXPECT_EQ(Levels()->CreateCalendarLevel(30), 4);
    Game().Step(3);
    EXPECT_THAT(Roots(), ElementsAre("Level_1004"));
    EXPECT_EQ(State(), GameState::Game);

    Fire<OnRetryLevelButtonClickedSignal>();
    EXPECT_THAT(Roots(), ElementsAre("Level_2"));
}

TEST_F(LevelFlowTest, TheLoadingPopupStaysUntilItsBarIsFullEvenForAnEmptyLevel) {
    WriteLevel(2, levelOf(kPlatform + "," + kPlatform));
    WriteLevel(3, levelOf(""));
    Run("wait 1.1");  // The first level's bar has just filled, unseen; its hiding must not take the next popup down.
    for (int id : {2, 3}) {
        SCOPED_TRACE(id);
        Fire<OnNextLevelButtonClickedSignal>();
        Game().Wait(1.1);
        // Covered after 1.1 seconds and free after 1.5, whether the level has two elements or
        // none: an empty level does not cut the bar short.
        EXPECT_TRUE(IsCovered());
        Game().Wait(0.4);
        EXPECT_FALSE(IsCovered());
    }
}

TEST_F(LevelFlowTest, ABrokenLevelFileIsReportedOnceAndAnotherIsBuiltInItsPlace) {
    // The broken element comes second, behind a sound one, so that a level abandoned halfway has
    // something to leave behind.
    const auto second = [](const std::string& element) { return levelOf(kPlatform + "," + element); };
    std::string crowd = kPlatform;
    for (int i = 0; i < 20; ++i) crowd += "," + kPlatform;
    // Each case pairs the text of a file with words that its error must contain; no text means
    // that no file is written. Nested elements are counted from 1 at each depth, as in "element 2:
    // element 1". 1e60 fits a double but not a float, while 1e999 is beyond both and gets an error
    // of its own.
    const struct {
        std::optional<std::string> Text;
        std::string Reason;
    } cases[] = {
        {std::nullopt, "missing"},
        {"{\"SaveableObjectList\":[", "the [ at line 1, column 23 is never closed"},
        {"[]", "expected a map"},
        {R"({"SaveableObjectList":7})", "expected a list"},
        {std::string(100000, '['), "nested too deeply"},
        {second("null"), "element 2"},
        {second(R"({"Type":13})"), "element 2: unknown kind of element: 13"},
        {second(R"({"Type":1})"), "element 2: unknown kind of element: Gates"},
        {second(R"({"Type":70,"TransformVariables":{"Scale":{"X":"big"}}})"), "element 2: X"},
        {second(R"({"Type":70,"TransformVariables":{"Scale":{"X":1e60}}})"), "element 2: X"},
        {second(R"({"Type":70,"TransformVariables":{"Scale":{"X":1e999}}})"),
         "element 2: X: the number 1e999 is not finite"},
        {second(R"({"Type":70,"SaveableLevelObjects":[{},NaN]})"), "element 2: element 2: this is no value"},
        {second(R"({"Type":70,"SaveableLevelObjects":[{"Type":0}]})"), "element 2: element 1: unknown kind"},
        {second(R"({"Type":70,"SaveableLevelObjects":[)" + crowd + "]}"), "element 2: the platform has no anchor"},
        {second(R"({"Type":60})"), "templates/money/stack.yaml:1: game::MoneyStack: needs PrefabMoney to refer"},
    };
    // Its template lacks a reference that its class needs, which breaks only the levels that hold the element.
    WriteContent("templates/money/stack.yaml", "components: {game::MoneyStack: {GridSize: [1, 1, 1]}}");
    Options.AllowsErrors = true;
    Run("wait 0.1");
    int announced = 0;
    Tracked listener;
    Resolve<SignalBus>()->Subscribe<OnLevelCreatedSignal>(&listener, [&] { ++announced; });

    int id = 500;
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.Reason);
        // The id goes up for every case, even one without a text, so the first case asks for level
        // 501, which has no file.
        if (++id; broken.Text) WriteLevel(id, *broken.Text);
        Fire(DebugOptionsLoadLevelSignal{id});
        EXPECT_THAT(Game().TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(fmt::format("Level_{}.json", id)), HasSubstr(broken.Reason))));
        const Ref<LevelPrefab> standIn = Levels()->GetActiveLevelPrefab();
        ASSERT_TRUE(standIn);
        EXPECT_THAT(Roots(), ElementsAre(standIn->Object().Name())) << "the half-built level is gone";
        EXPECT_THAT(standIn->Object().Name(), testing::MatchesRegex("Level_[123]"));
    }
    // One signal per case: the failed attempt is not announced, its replacement is.
    EXPECT_EQ(announced, std::ssize(cases));
    EXPECT_EQ(Levels()->GetActiveLevelIndex(), 1) << "a stand-in for a requested level changes no number";
    EXPECT_TRUE(Saved("Level").IsNull());
    Game().Wait(0.6);
    EXPECT_THAT(Labels(), Contains("This level could not be loaded"));
}

TEST_F(LevelFlowTest, TheSequenceGoesOnFromABrokenLevelWhoseRetryPlaysTheSameStandIn) {
    WriteLevel(2, "{");
    Options.AllowsErrors = true;
    Run("wait 0.1");
    Fire<OnNextLevelButtonClickedSignal>();
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_2.json")));
    const std::vector<std::string> standIn = Roots();
    // Level 2 is broken and 4 and 5 are not drawn, which leaves 1 and 3. The number stays 2
    // although another level is on screen.
    EXPECT_THAT(standIn, testing::AnyOf(ElementsAre("Level_1"), ElementsAre("Level_3")));
    EXPECT_EQ(Levels()->GetActiveLevelIndex(), 2);
    EXPECT_THAT(SavedNumbers(), ElementsAre(2, 2));
    EXPECT_TRUE(IsCovered()) << "the stand-in is loaded under the popup";
    Game().Wait(1.5);
    EXPECT_FALSE(IsCovered());
    EXPECT_THAT(Labels(), Contains("Level 2"));

    // Retry goes back to the broken file, hence a second error, and ends on the same replacement.
    Fire<OnRetryLevelButtonClickedSignal>();
    EXPECT_EQ(Roots(), standIn);
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_2.json")));

    Fire<OnNextLevelButtonClickedSignal>();
    EXPECT_THAT(Roots(), ElementsAre("Level_3"));
    // The saved numbers prove the step from 2 to 3; the root alone would not, as the replacement
    // may have been Level_3 already.
    EXPECT_THAT(SavedNumbers(), ElementsAre(3, 3));
}

TEST_F(LevelFlowTest, WhenNoLevelCanBeBuiltEachIsTriedOnceAndNoRunStarts) {
    // Levels 4 and 5 stay whole but are not drawn, so no candidate is left.
    for (int id = 1; id <= 3; ++id) WriteLevel(id, "{");
    Options.AllowsErrors = true;
    Run("wait 0.1");
    // The order is left open, as the candidates come at random. A level tried twice would add a
    // fourth error and fail the match.
    const auto triedOnceEach =
        UnorderedElementsAre(HasSubstr("Level_1.json"), HasSubstr("Level_2.json"), HasSubstr("Level_3.json"));
    EXPECT_THAT(Game().TakeErrors(), triedOnceEach);

    Fire<OnRetryLevelButtonClickedSignal>();
    EXPECT_THAT(Game().TakeErrors(), triedOnceEach);
    EXPECT_THAT(Roots(), IsEmpty());
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(Levels()->GetActiveLevelIndex(), 1);

    // With no level built, the tap that otherwise starts a run must leave the state at Start.
    Run("wait 0.6\ntap StartPanel\nwait 1");
    EXPECT_EQ(State(), GameState::Start);
}

}  // namespace
