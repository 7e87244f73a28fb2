/*
 * Checks the stack of ropes in three views that must agree: the levels it reports, the levels in
 * the save and the models on screen. Ropes join through capacity events and are merged in pairs,
 * two of one level becoming one of the next. In the menu such changes are saved at once; in a run
 * they last until the next level. Joining and merging take time to show, so tests either wait for
 * them or deliberately act in the middle.
 */
#include "common/signals/mission_signals.h"
#include "game/ropes/rope_skin.h"
#include "game/ropes/whirlcord.h"
#include "run_test.h"

using namespace game;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class RopesTest : public RunTest {
protected:
    /// The ids of the models that can be seen on the stack.
    std::vector<std::string> Looks() {
        std::vector<std::string> ids;
        for (const auto& skin : Stack()->RopeContainer->GetComponentsInChildren<RopeSkin>()) {
            for (const RopeSkin::SkinInfo& info : skin->Skins) {
                // A skin holds a model for each look, and the visible one tells what the player
                // sees, whatever the level says.
                if (info.Target->IsActiveInHierarchy()) ids.push_back(info.Id);
            }
        }
        return ids;
    }
};

TEST_F(RopesTest, ANewPlayerHasOneRope) {
    Game().Wait(1);
    EXPECT_THAT(Looks(), ElementsAre("0"));
}

TEST_F(RopesTest, SavedRopesAreSortedCappedAndFannedOut) {
    OpenMenu({0, 99, -1, 1});
    // 99 is cut to the top level, 4, and -1 is raised to 0; then the ropes are sorted from high to
    // low.
    EXPECT_THAT(RopeLevels(), ElementsAre(4, 1, 0, 0));
    EXPECT_THAT(Looks(), UnorderedElementsAre("4", "1", "0", "0"));
    // The third rope is turned by two steps. DeltaAngle is used because the angle may be read as,
    // say, 340 instead of -20.
    EXPECT_NEAR(DeltaAngle(0, Stack()->GetRopes()[2]->Object().LocalEuler().x), -2 * Stack()->GetAngleBetweetRopes(),
                0.01);
}

TEST_F(RopesTest, MergesFollowThePlan) {
    // The lowest pair goes first, and the count is an upper limit. With 2 1 0 0 and a count of 9,
    // 0+0 gives 1, 1+1 gives 2 and 2+2 gives 3, after which no pair is left. Two ropes of level 4
    // do not merge, as that is the top.
    const struct {
        std::vector<int> Before;
        int Count;
        std::vector<int> After;
    } cases[] = {
        {{0, 0, 0, 0}, 3, {2}}, {{0, 0, 0, 0}, 1, {1, 0, 0}}, {{2, 1, 0, 0}, 9, {3}}, {{3, 1, 0}, 1, {3, 1, 0}},
        {{4, 4}, 1, {4, 4}},    {{4, 3, 3}, 2, {4, 4}},       {{1, 1}, 0, {1, 1}},
    };
    for (const auto& merge : cases) {
        SCOPED_TRACE(testing::PrintToString(merge.Before));
        OpenMenu(merge.Before);
        Stack()->TryMerge(merge.Count);
        Game().Wait(1.5);
        EXPECT_EQ(RopeLevels(), merge.After);
        EXPECT_EQ(SavedRopeLevels(), merge.After);
        EXPECT_EQ(Looks().size(), merge.After.size());
        // The next case needs a fresh start to open the menu with its own ropes.
        Restart();
    }
}

TEST_F(RopesTest, WhatIsBoughtInTheMenuIsSavedAtOnce) {
    OpenMenu({1, 0});
    const auto merged = Record<RopeMergedSignal>();
    Fire(CapacityEvent{1, 0});
    EXPECT_THAT(SavedRopeLevels(), ElementsAre(1, 0, 0));
    Stack()->TryMerge(1);
    // Checked without a wait: the save must not depend on the merge having been shown.
    EXPECT_THAT(SavedRopeLevels(), ElementsAre(1, 1));

    StartRun();
    Game().Wait(3);
    NextLevel();
    EXPECT_THAT(RopeLevels(), ElementsAre(1, 1));
    // Merges in the menu send no signal, whereas those made in a run do.
    EXPECT_TRUE(merged->empty());
}

TEST_F(RopesTest, AMergeBegunDuringAnotherLosesNoRope) {
    OpenMenu({1, 0, 0, 0});
    Stack()->TryMerge(1);
    Game().Step(2);
    // The first merge turns 1 0 0 0 into 1 1 0 and is still being shown. The second must count its
    // result and join the two 1s, giving 2 0, in which no pair remains.
    Stack()->TryMerge(1);
    EXPECT_FALSE(Stack()->CheckCanMerge());
    Game().Wait(1.5);
    EXPECT_THAT(RopeLevels(), ElementsAre(2, 0));
    EXPECT_THAT(SavedRopeLevels(), ElementsAre(2, 0));
}

TEST_F(RopesTest, RopesWonInARunJoinAtATopWhileTheRunnerWaits) {
    OpenMenu({0, 0, 0, 0});
    Tuning()->Ropes.MaxCapacity = 5;
    StartRun();
    const auto collected = Record<RopeCollectedSignal>();
    Fire(CapacityEvent{3, 0});
    // The ropes do not join at once; the swing goes on until it reaches a top.
    EXPECT_TRUE(Stack()->GetWhirling());

    WaitUntil([&] { return !Stack()->GetWhirling(); });
    const Vec3 heldAt = RunnerAt();
    // A change of fire rate would normally set the swing's speed. Here it must neither start the
    // swing nor be lost: the new rate applies once the ropes have joined.
    Stats()->FireRate.AddValue(20);
    Game().Wait(0.3);
    EXPECT_FALSE(Stack()->TryAddRopes());
    EXPECT_EQ(RunnerAt(), heldAt);
    EXPECT_EQ(Character()->GetWhirlingSpeed(), 0);

    WaitUntil([&] { return Stack()->GetWhirling(); });
    EXPECT_TRUE(Stack()->UIMaxCapacity->IsActive());
    EXPECT_EQ(Character()->GetWhirlingSpeed(), Stats()->GetFireRate());
    Game().Wait(Tuning()->Ropes.MaxCapacityWarningDuration + 0.1);
    EXPECT_FALSE(Stack()->UIMaxCapacity->IsActive());
    EXPECT_GT(RunnerAt().z, heldAt.z);
    // Four ropes and three more exceed the capacity of 5, so one joins and the warning is shown.
    // The signal still reports the 3 that were won.
    EXPECT_EQ(Looks().size(), 5u);
    ASSERT_EQ(collected->size(), 1u);
    EXPECT_EQ(collected->front().count, 3);
}

TEST_F(RopesTest, WhatARunAddsOrMergesEndsWithIt) {
    OpenMenu({0, 0, 0});
    StartRun();
    const auto merged = Record<RopeMergedSignal>();
    Fire(CapacityEvent{1, 0});
    Game().Wait(2);
    Stack()->TryMerge(2);
    Game().Wait(1.5);
    // The won rope makes four of level 0, and two merges turn them into two of level 1, with one
    // signal for each merge.
    EXPECT_THAT(RopeLevels(), ElementsAre(1, 1));
    EXPECT_EQ(merged->size(), 2u);

    Stack()->TryMerge(1);
    // The level changes while a merge is under way. The three ropes from the menu must return, and
    // the child count shows that nothing of the broken-off merge is left in the container.
    NextLevel();
    Game().Wait(1.5);
    EXPECT_THAT(Looks(), ElementsAre("0", "0", "0"));
    EXPECT_THAT(SavedRopeLevels(), ElementsAre(0, 0, 0));
    EXPECT_EQ(Stack()->RopeContainer->ChildCount(), 3);
}

TEST_F(RopesTest, GoldModeCoversNewRopesAndEndsWithItsTimeOrItsLevel) {
    OpenMenu({1});
    StartRun();
    Character()->SetGoldMode(3);
    // The later call does not extend the 3 s already running: gold still holds at 2.5 s and is
    // gone at 3.1 s.
    Character()->SetGoldMode(Char::kWholeLevel);
    Fire(CapacityEvent{1, 0});
    Stats()->FireRate.AddValue(10);
    Game().Wait(2.5);
    EXPECT_THAT(Looks(), ElementsAre("gold", "gold"));
    // While gold mode lasts, its own rate replaces the fire rate, so the 10 added above show up
    // only after it ends.
    EXPECT_EQ(Character()->GetWhirlingSpeed(), Tuning()->GoldMode.FireRate);
    Game().Wait(0.6);
    EXPECT_THAT(Looks(), ElementsAre("1", "0"));
    EXPECT_EQ(Character()->GetWhirlingSpeed(), Stats()->GetFireRate());

    Character()->SetGoldMode(1);
    NextLevel();
    EXPECT_THAT(Looks(), ElementsAre("1"));
    Character()->SetGoldMode(Char::kWholeLevel);
    // Longer than the 1 s set before the level changed, whose timer must not end the new gold
    // mode.
    Game().Wait(2);
    EXPECT_THAT(Looks(), ElementsAre("gold"));
}

}  // namespace
