/*
 * Plays the end stretch of a level against three small box sets written for these tests. A test
 * opens the menu, sends the runner into the boxes or ends a run at a chosen z, then goes on to the
 * next level to see what was paid, saved, hidden or made whole again. The number of the current
 * set is saved under EndLevelDataSetLevel, which links one level to the next.
 */
#include "game/end_level/end_level.h"

#include "common/signals/level_signals.h"
#include "game/end_level/end_level_box_group.h"
#include "game/end_level/finish_reward.h"
#include "game/end_level/high_score_object.h"
#include "platform/canvas/label.h"
#include "run_test.h"
#include "runner/camera/camera_manager.h"
#include "runner/elements/box_end_level.h"

using namespace game;
using testing::ElementsAre;

namespace {

class EndLevelTest : public RunTest {
protected:
    // Written in the constructor, so the data is in place before a test opens the menu. In the
    // runs below, boxes of 2 and 3 break and one of 700 holds, so the chosen set decides how a run
    // ends.
    EndLevelTest() {
        WriteContent("settings/data_end_level.yaml", R"(
DataList:
  - _boxValues: [{Value: 2, Money: 5}, {Value: 3, Money: 7}]
  - _boxValues: [{Value: 900, Money: 1}]
  - _boxValues: [{Value: 2, Money: 1}, {Value: 700, Money: 1}, {Value: 800, Money: 1}])");
    }

    Ref<EndLevel> Stretch() { return Resolve<EndLevel>(); }

    /// For each row that is shown, its label and the number on each box that stands.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& row : Stretch()->BoxRoot->GetComponentsInChildren<EndLevelBoxGroup>()) {
            rows.push_back(row->TextMesh->Text());
            for (const auto& box : row->Boxes) {
                if (box->TextHealth->Object().IsActiveInHierarchy()) rows.back() += " " + box->TextHealth->Text();
            }
        }
        return rows;
    }

    // Starts 3 units short of the stretch and returns once the runner has stopped, be it at a box
    // or after the last row.
    void RunFromTheLine() {
        StartRun();
        Runner()->Object().SetPosition(Stretch()->Object().Position() - kForward * 3.f);
        WaitUntil([&] { return Runner()->GetPlayerState() == EPlayerState::STOP; });
    }

    // The runner is stopped before it is moved, so that the run is completed at exactly this z.
    void EndRunAt(float z) {
        StartRun();
        Runner()->SetPlayerState(EPlayerState::STOP);
        Runner()->Object().SetPosition({0, 0, z});
        Fire<OnLevelCompletedSignal>();
        NextLevel();
    }
};

TEST_F(EndLevelTest, BreakingThroughPaysEndsTheLevelAndBringsTheNextRows) {
    OpenMenu({2});
    EXPECT_THAT(Rows(), ElementsAre("X1 2 2 2", "X2 3 3 3"));
    const auto paid = Record<OnMoneyResourceChanged>();
    const Ref<SceneObject> confetti = Stretch()->RewardObject->FindDescendant("Confetti");

    RunFromTheLine();
    EXPECT_EQ(State(), Corvane::GameState::End);
    // A row pays once, not once per box: 5 for X1 and 7 for X2 make 12, though three boxes stand
    // in each row.
    ASSERT_EQ(paid->size(), 2u);
    EXPECT_EQ(paid->at(0).Amount + paid->at(1).Amount, 12);
    EXPECT_TRUE(confetti->IsActive());
    EXPECT_FALSE(FindObject("Tape"));
    EXPECT_EQ(Resolve<quelbo::runner::CameraManager>()->currState, "finish");
    // The run has already moved the set from 0 to 1; another call in the same level must leave it
    // there.
    Stretch()->LevelUp();
    EXPECT_EQ(FromNode<int>(Saved("EndLevelDataSetLevel")), 1) << "once in a level";

    NextLevel();
    EXPECT_THAT(Rows(), ElementsAre("X1 900 900 900"));
    EXPECT_FALSE(confetti->IsActive());
    EXPECT_TRUE(FindObject("Tape"));
    // With a single row, the reward stands one GroupSpace plus its own offset beyond the root of
    // the boxes, and the road must be laid to match.
    const float rewardZ = Stretch()->BoxRoot->Position().z + Stretch()->GroupSpace + Stretch()->RewardObjectOffsetZ;
    EXPECT_FLOAT_EQ(Stretch()->RewardObject->Position().z, rewardZ);
    EXPECT_NEAR(Stretch()->LevelEndRoad->ToWorld({0, 0, 135}).z, rewardZ, 0.01f);

    // The first pass goes from set 1 to set 2. The second finds no set 3 and has to stay on 2.
    for (int beyondTheLast = 0; beyondTheLast < 2; ++beyondTheLast) {
        Stretch()->LevelUp();
        StartRun();
        NextLevel();
        EXPECT_THAT(Rows(), ElementsAre("X1 2 2 2", "X2 700 700 700", "X3 800 800 800"));
    }
}

TEST_F(EndLevelTest, ABoxThatHoldsStopsTheRunnerAndAllAreWholeInTheNextLevel) {
    Run("put EndLevelDataSetLevel 2");
    OpenMenu({1});
    RunFromTheLine();
    EXPECT_EQ(Resolve<quelbo::runner::CameraManager>()->currState, "endlevel");
    // The broken row keeps its label but has no box standing. In the next one the middle box is
    // down to 600-699, while its neighbours still have 700.
    Stretch()->RemovePreviousBoxes(RunnerAt().z);
    EXPECT_THAT(Rows(), ElementsAre("X1", testing::MatchesRegex("X2 700 6.. 700"), "X3 800 800 800"));

    NextLevel();
    EXPECT_THAT(Rows(), ElementsAre("X1 2 2 2", "X2 700 700 700", "X3 800 800 800"));
    EXPECT_EQ(Stretch()->CurrLevelOfDataSet(), 2);
}

TEST_F(EndLevelTest, CalendarLevelsHaveNoEndStretch) {
    OpenMenu();
    Fire(OnLevelCreatedSignal{.isCalendarLevel = true});
    EXPECT_FALSE(Stretch()->Object().IsActive());
    Fire(OnLevelCreatedSignal{.isCalendarLevel = false});
    EXPECT_TRUE(Stretch()->Object().IsActive());
}

TEST_F(EndLevelTest, HighScoreMarksTheBestRunFromTheNextStartOn) {
    OpenMenu();
    SceneObject& marker = Stretch()->Object().GetComponentInChildren<HighScoreObject>(Include::Inactive)->Object();
    const Vec3 unmarked = marker.Position();
    EXPECT_FALSE(marker.IsActive());

    EndRunAt(357.8f);
    // The marker moves when the next run starts, not when the record is set. That next run ends at
    // 300, which must not replace the best of 357.8, saved as the whole number 357.
    EXPECT_EQ(marker.Position().z, unmarked.z);
    EndRunAt(300);
    Game().Wait(1);
    EXPECT_EQ(FromNode<int>(Saved("HighScoreObject")), 357);
    EXPECT_TRUE(marker.IsActive());
    EXPECT_EQ(marker.Position(), Vec3(unmarked.x, unmarked.y, 357));
}

}  // namespace
