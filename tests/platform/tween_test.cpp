/*
 * Drives tweens and sequences on a box through simulated time and checks the values, callbacks and
 * errors they produce. A test builds a tween, advances the engine with XAfter or the run helpers,
 * and compares the box's position, the collected notes or the number of live tweens. Time adds up
 * across the calls within a test, so each expected value depends on the steps before it.
 */
#include "platform/tween.h"

#include "platform/clocks.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Vec3(expected) lets a single number stand for a vector with three equal components.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, Vec3(expected)) < 2e-3f;
}

class TweenTest : public EngineTest {
protected:
    Tween::Callback Note(std::string text) {
        return [this, text] { Notes.push_back(text); };
    }
    Tween Slide(float x, float seconds) { return tween::LocalMoveX(Box, x, seconds).Ease(Ease::Linear); }
    // Advances time as well as reading, so the order of calls matters. Rounding to thousandths
    // absorbs the float error of summed frames and lets the tests compare exactly.
    float XAfter(double seconds) {
        RunSeconds(seconds);
        return std::round(Box->LocalPosition().x * 1000) / 1000;
    }

    Ref<SceneObject> Box = CreateObject("Box");
    std::vector<std::string> Notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    const Tween move = tween::LocalMoveX(Box, 10, 1).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    EXPECT_EQ(XAfter(0.25), 0);
    EXPECT_TRUE(Notes.empty());
    Box->SetLocalPosition({2, 5, 0});
    // One second has passed, half of it delay, so the move is half done. It starts from the 2 set
    // during the delay: 2 + 8 * (1 - 0.5 * 0.5) = 8.
    EXPECT_EQ(XAfter(0.75), 8) << "OutQuad by default";
    EXPECT_EQ(XAfter(0.5), 10);
    EXPECT_EQ(Box->LocalPosition().y, 5);
    EXPECT_THAT(Notes, ElementsAre("start", "end"));
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, OptionsShapeThePath) {
    struct Case {
        const char* Name;
        // Takes the tween by value: a copy is a handle to the same running tween, so options set
        // on it still count.
        std::function<void(Tween)> Set;
        std::array<float, 4> AtStartHalfOneAndThreeSeconds;
    };
    // The plain slide goes from 2 to 6 in one second. By speed, the 1 means units per second, so
    // the distance of 4 takes four seconds. The endless case has run 2.75 cycles at the last
    // reading, and 2 + 4 * 0.75 = 5.
    const Case cases[] = {
        {"relative", [](Tween t) { t.Relative(); }, {2, 5, 8, 8}},
        {"from", [](Tween t) { t.From(); }, {6, 4, 2, 2}},
        {"from, relative", [](Tween t) { t.From().Relative(); }, {8, 5, 2, 2}},
        {"from a value, late", [](Tween t) { t.From(0).Delay(0.5f); }, {0, 0, 3, 6}},
        {"by speed", [](Tween t) { t.SpeedBased(); }, {2, 2.5, 3, 5}},
        {"there and back", [](Tween t) { t.Yoyo(2).Delay(0.25f); }, {2, 3, 5, 2}},
        {"endless", [](Tween t) { t.Loops(tween::kForever).Delay(0.25f); }, {2, 3, 5, 5}},
        {"no cycles means one", [](Tween t) { t.Loops(0); }, {2, 4, 6, 6}},
    };
    for (const Case& test : cases) {
        // The endless case, and any other unfinished tween, would otherwise go on moving the box
        // during the next case.
        tween::Kill(Box);
        Box->SetLocalPosition({2, 0, 0});
        test.Set(Slide(6, 1));
        // Braced initialisers are evaluated from left to right, which makes these readings fall at
        // 0, 0.5, 1 and 3 seconds.
        const std::array seen{XAfter(0), XAfter(0.5), XAfter(0.5), XAfter(2)};
        EXPECT_EQ(seen, test.AtStartHalfOneAndThreeSeconds) << test.Name;
    }
}

TEST_F(TweenTest, ReportsEveryCycleEvenWithinOneFrame) {
    Slide(1, 0.001f).Yoyo(3).OnCycle(Note("cycle")).OnComplete(Note("end"));
    // Endless cycles of no length could fill a frame without end; the test passes only if
    // RunFrames still returns.
    tween::LocalMoveY(Box, 1, 0).Loops(tween::kForever);
    RunFrames();
    EXPECT_THAT(Notes, ElementsAre("cycle", "cycle", "cycle", "end"));
    EXPECT_EQ(XAfter(0), 1);
}

TEST_F(TweenTest, KillStopsAndCompleteFinishes) {
    const Ref<SceneObject> other = CreateObject("Other");
    tween::LocalMoveX(other, 1, 9);
    Slide(4, 1).OnComplete(Note("killed"));
    RunSeconds(0.5);
    tween::Kill(Box);
    // Killing leaves the box where it was, halfway to 4, and does not report completion.
    EXPECT_EQ(XAfter(1), 2);

    Slide(7, 1).Delay(5).OnComplete(Note("completed"));
    tween::Scale(Box, 3, 1).Yoyo();
    RunSeconds(0.5);
    // Completing also skips a delay that has not run out, and the yoyo lands on the scale it
    // started from.
    tween::Complete(Box);
    EXPECT_EQ(XAfter(0), 7);
    EXPECT_EQ(Box->LocalScale(), Vec3(1));
    EXPECT_THAT(Notes, ElementsAre("completed"));
    EXPECT_FALSE(tween::IsTweening(Box));
    EXPECT_TRUE(tween::IsTweening(other));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    clocks::SetTimeScale(0);
    Slide(1, 0.1f);
    tween::DelayedCall(Box, 0.1f, Note("real")).Unscaled();
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_THAT(Notes, ElementsAre("real"));
}

TEST_F(TweenTest, IsDroppedWithItsTargetOrWhatItIsTiedTo) {
    const Ref<SceneObject> doomed = CreateObject("Doomed");
    Tween own = tween::Scale(doomed, 2, 1).OnComplete(Note("own"));
    Slide(1, 1).TiedTo(doomed).OnComplete(Note("tied"));
    // The sequence belongs to the box, so losing the target of one step drops that step and not
    // the steps after it.
    Sequence(Box).Append(tween::Scale(doomed, 2, 1)).Call(Note("sequence goes on"));
    Destroy(doomed);
    RunSeconds(2);
    // A handle to a dropped tween stays usable, but its calls have no effect: "own" is never
    // noted.
    own.From().Complete();
    EXPECT_FALSE(tween::Scale(doomed, 2, 1).From(0).IsActive());
    EXPECT_THAT(Notes, ElementsAre("sequence goes on"));
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, CallbacksMayKillCompleteStartAndThrow) {
    Tween hasty = Slide(3, 9);
    hasty.OnUpdate([&] { hasty.Complete(); }).OnComplete(Note("hasty"));
    // Kills and starts tweens while the engine is still updating them. The 100 new ones wait for a
    // later frame despite their zero delay, hence the count of 100 below.
    tween::DelayedCall(Box, 0, [&] {
        tween::Kill(Box);
        for (int i = 0; i < 100; ++i) tween::DelayedCall(Box, 0, {});
    });
    tween::DelayedCall(Box, 0, Note("killed in the same frame"));
    tween::Value(CreateObject("Faulty"), 0, 1, 9, [](int) { throw std::runtime_error("oops"); });
    RunFrames();
    EXPECT_EQ(tween::Count(), 100);
    EXPECT_EQ(XAfter(1), 3);
    EXPECT_THAT(Notes, ElementsAre("hasty"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Faulty")));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnAndRepeats) {
    Sequence(Box)
        .Call(Note("begin"))
        .Append(Slide(2, 1))
        .Join(tween::DelayedCall(Box, 2, Note("joined")))
        .Pause(1)
        .Append(Slide(6, 1))
        .Loops(2)
        .OnComplete(Note("end"));
    EXPECT_EQ(tween::Count(), 1);
    // One cycle lasts 4 seconds: the joined call stretches the first step to 2, then come the
    // pause and the second slide. The readings fall at 0.5, 3, 3.5, 4.5, 7.5 and 8 seconds. At 4.5
    // the box is at 1 because the repeat starts from 0 again, not from 6.
    const std::array seen{XAfter(0.5), XAfter(2.5), XAfter(0.5), XAfter(1), XAfter(3), XAfter(0.5)};
    EXPECT_THAT(seen, ElementsAre(1, 2, 4, 1, 4, 6));
    EXPECT_THAT(Notes, ElementsAre("begin", "joined", "begin", "joined", "end"));
}

TEST_F(TweenTest, ASequenceMeasuresSpeedBasedStepsInTurnAndPlaysThemBackwards) {
    Sequence(Box).Append(Slide(4, 4).SpeedBased()).Append(Slide(0, 2).SpeedBased()).Yoyo();
    // The second step is measured from 4, where the first ends, so the steps last 1 and 2 seconds.
    // At 3.5 seconds the sequence is half a second into its way back, at 2.5 on its own timeline,
    // where x is 4 - 2 * 1.5 = 1.
    const std::array seen{XAfter(0.5), XAfter(1.5), XAfter(1.5), XAfter(2.25), XAfter(0.75), XAfter(1)};
    EXPECT_THAT(seen, ElementsAre(2, 2, 1, 1, 2, 3));
}

TEST_F(TweenTest, ASequenceIsCompletedAndKilledThroughWhatItMoves) {
    const Ref<SceneObject> owner = CreateObject("Owner");
    Sequence(owner).Append(Slide(2, 1)).Append(Slide(3, 1).Relative().SpeedBased()).Call(Note("last"));
    tween::Complete(Box);
    EXPECT_EQ(XAfter(0), 5);

    // The kill reaches the sequence from inside its own callback, since it also moves the box.
    // Neither the next call nor the slide to 0 may follow.
    Sequence(owner).Call([&] { tween::Kill(Box); }).Call(Note("too late")).Append(Slide(0, 0));
    EXPECT_EQ(XAfter(1), 5);
    EXPECT_THAT(Notes, ElementsAre("last"));
}

TEST_F(TweenTest, TurnsTheShortWayUnlessToldOtherwise) {
    const auto yawHalfway = [&](Tween turn) {
        Box->SetLocalEuler({0, -10, 0});
        turn.Ease(Ease::Linear);
        RunSeconds(0.5);
        turn.Kill();
        return DeltaAngle(0, Box->LocalEuler().y);
    };
    // From -10, a target of 390 is the same as 30, so half of the short turn of 40 gives 10.
    // Beyond360 keeps the full 370 and reaches -10 + 185 = 175; the relative turn reaches -10 +
    // 180 = 170.
    EXPECT_NEAR(yawHalfway(tween::LocalRotate(Box, {0, 390, 0}, 1)), 10, 0.01);
    EXPECT_NEAR(yawHalfway(tween::Rotate(Box, {0, 360, 0}, 1, tween::Turn::Beyond360)), 175, 0.01);
    EXPECT_NEAR(yawHalfway(tween::LocalRotate(Box, {0, 360, 0}, 1).Relative()), 170, 0.01);
}

TEST_F(TweenTest, JumpsInAnArcThroughTheWorld) {
    Box->SetParent(Build("{at: [0, 0, 2], scale: 2}"), Keep::LocalPose);
    tween::Jump(Box, {0, 2, 10}, 3, 1, 1).Ease(Ease::Linear);
    RunSeconds(0.5);
    // The box starts at the parent's (0, 0, 2). Halfway along, the straight line is at height 1
    // and the arc adds its full 3, unaffected by the parent's scale.
    EXPECT_THAT(Box->Position(), IsNear(Vec3(0, 4, 6)));
    RunSeconds(0.5);
    EXPECT_THAT(Box->Position(), IsNear(Vec3(0, 2, 10)));
}

TEST_F(TweenTest, ShakeAndPunchStayWithinTheirStrengthAndEndWhereTheyBegan) {
    Box->SetLocalScale(2);
    const auto widestSwing = [&](Tween swing) {
        float widest = 0;
        for (; swing.IsActive(); RunFrames()) widest = std::max(widest, glm::distance(Box->LocalScale(), Vec3(2)));
        EXPECT_THAT(Box->LocalScale(), IsNear(2));
        return widest;
    };
    EXPECT_NEAR(widestSwing(tween::ShakeScale(Box, 0.5f, {.Strength = 0.2f})), 0.2, 0.01);
    EXPECT_NEAR(widestSwing(tween::PunchScale(Box, 0.1f, 0.4f, 1, 0.1f)), glm::length(Vec3(0.1f)), 0.01);
}

TEST_F(TweenTest, TweensWholeNumbersExactlyAndColours) {
    int money = 0;
    Color tint;
    // A float cannot hold 999,999,999 and would round it to 1,000,000,000, so this fails if whole
    // numbers pass through one.
    tween::Value(Box, 0, 999'999'999, 0.5f, [&](int value) { money = value; });
    tween::Value(Box, Color{1, 0, 0, 1}, {0, 0, 1, 0}, 1, [&](Color value) { tint = value; }).Ease(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_EQ(money, 999'999'999);
    EXPECT_THAT(Vec3(tint.r, tint.b, tint.a), IsNear(0.5));
}

// The handles are taken by value and so live in the coroutine while it is suspended. The counter
// is the caller's and must outlive the task.
Task awaitBoth(Ref<SceneObject>, Tween first, Tween second, int* ended) {
    co_await first;
    ++*ended;
    co_await second;
    ++*ended;
}

TEST_F(TweenTest, ATaskResumesWhenATweenCompletesOrIsKilled) {
    int ended = 0;
    Tween endless = tween::Scale(Box, 2, 1).Yoyo();
    awaitBoth(Box, Slide(1, 0.5f), endless, &ended);
    RunSeconds(0.4);
    EXPECT_EQ(ended, 0);
    RunSeconds(3);
    EXPECT_EQ(ended, 1);
    // A kill also ends the wait, so code after co_await cannot take it that the tween reached its
    // end.
    endless.Kill();
    RunFrames();
    EXPECT_EQ(ended, 2);
}

}  // namespace
