/*
 * Steers the runner with a simulated pointer and puts gates, obstacles and tagged elements in its
 * way, then checks its position, speed, stats and the state of the game. The swipe settings are
 * fixed in the fixture, so that the distances follow from the pointer positions. Pointer events
 * are queued and take effect when the game is stepped, which is why the helpers push an event and
 * then advance time. Elements are built from YAML text, with the collider placed so that contact
 * comes early or late.
 */
#include <fmt/format.h>

#include "common/signals/level_signals.h"
#include "common/signals/mission_signals.h"
#include "game/data/player_swipe_data.h"
#include "platform/input.h"
#include "run_test.h"
#include "runner/elements/level_element.h"

using namespace game;
using Corvane::GameState;
using quelbo::runner::LevelElement;

namespace {

class PlayerTest : public RunTest {
protected:
    PlayerTest() { WriteContent("settings/player_swipe.yaml", "{LaneSwipeSpeed: 0.5, XMinMaxValue: [-1.85, 1.85]}"); }

    void Press(float x) {
        input::PushPointerDown({x, 900});
        Game().Step();
    }
    void HoldAt(float x) {
        input::PushPointerMove({x, 900});
        Game().Wait(1.5);
    }
    void Release() {
        // Lifts the finger where it already is, so the release itself adds no drag.
        input::PushPointerUp(input::PointerPosition());
        Game().Step();
    }

    /// An element that shots pass through, with a collider that reaches `reach` towards the runner.
    Ref<LevelElement> PlaceElement(const std::string& kind, const std::string& fields, const std::string& more = "",
                                   float reach = 1) {
        // Doubled braces come out of the formatting as single ones. The box is 0.1 deep, so a
        // centre of 0.05 - reach puts its near face at -reach: a reach of 1 covers -1 to -0.9, and
        // -0.1 covers 0.1 to 0.2.
        const std::string yaml = fmt::format(R"(
layer: Element
components:
  {}: {{IsShootTarget: false, {}}}
  BoxCollider: {{Size: [4, 4, 0.1], Center: [0, 0, {}], IsTrigger: true}}
{})",
                                             kind, fields, 0.05f - reach, more);
        return Place(yaml, 2)->GetComponent<LevelElement>();
    }
    Ref<LevelElement> PassGate(const std::string& fields, const std::string& kind = "quelbo::runner::Gate") {
        // The two leading spaces make the extra line another entry under components; a tag is
        // passed without them and becomes a key of the object itself.
        const auto gate = PlaceElement(kind, "sGate: ., " + fields, "  Corvane::Gate: {}");
        Game().Wait(0.6);
        return gate;
    }
    void PlaceObstacle() { PlaceElement("quelbo::runner::Obstacle", "_BackSpeed: 20, _BackSpeedDuration: 0.5"); }
    void PlaceTagged(const std::string& tag) { PlaceElement("quelbo::runner::LevelElement", "", "tag: " + tag); }
};

TEST_F(PlayerTest, DraggingSteersWithinTheTrackAndOnlyInARun) {
    OpenMenu();
    StartRun();
    Press(300);
    // A drag of 100 pixels moves the runner 1 unit with these settings.
    HoldAt(400);
    EXPECT_NEAR(RunnerAt().x, 1, 0.01);
    // 390 pixels more would lead far past the edge, so x stops at 1.85. The surplus is not stored:
    // coming back 100 pixels gives 0.85 at once.
    HoldAt(790);
    EXPECT_NEAR(RunnerAt().x, 1.85, 0.01);
    HoldAt(690);
    EXPECT_NEAR(RunnerAt().x, 0.85, 0.01);
    // Three holds of 1.5 s make 4.5 s of running, and steering must not slow it down.
    EXPECT_NEAR(RunnerAt().z, 4.5f * Move()->ForwardSpeed(), 0.5);

    Resolve<Corvane::GameManager>()->GameCompleted();
    const Vec3 end = RunnerAt();
    HoldAt(100);
    EXPECT_EQ(RunnerAt(), end);
}

TEST_F(PlayerTest, NoOldDragMakesTheRunnerSwerve) {
    OpenMenu();
    StartRun();
    Press(300);
    HoldAt(400);
    Release();

    Runner()->JumpTo(RunnerAt() + kForward * 5.f, 2, 0.5f);
    // The new touch lands 350 pixels left of the old one, in the middle of a jump. Measured from
    // the old position it would pull the runner 3.5 units aside; x has to stay at 1.
    Press(50);
    HoldAt(50);
    EXPECT_NEAR(RunnerAt().x, 1, 0.01);

    // The finger is already down when the next run starts.
    Runner()->SetPlayerState(EPlayerState::STOP);
    NextLevel();
    // Moves the held finger from 50 to 700 before the start, a distance that must not be made up
    // for once the run begins.
    HoldAt(700);
    StartRun();
    HoldAt(700);
    EXPECT_EQ(RunnerAt().x, 0);
    EXPECT_GT(RunnerAt().z, 1);
}

TEST_F(PlayerTest, GatesChangeTheirStat) {
    OpenMenu();
    StartRun();
    const float rate = Stats()->GetFireRate(), range = Stats()->GetRange(), income = Stats()->GetIncome();
    EXPECT_FALSE(PassGate("GateType: Fire_Rate, Value: 20")->IsAlive());
    // A gate with a negative value is left standing and takes nothing away, so the rate below is
    // up by 20, not 15.
    EXPECT_TRUE(PassGate("GateType: Fire_Rate, Value: -5")->IsAlive());
    EXPECT_EQ(Character()->GetWhirlingSpeed(), rate + 20);
    PassGate("GateType: Range, Value: 20, MultiplierOfGiveAmount: 0.1");
    // The value is scaled by the multiplier: 20 * 0.1 = 2.
    EXPECT_FLOAT_EQ(Stats()->GetRange(), range + 2);
    PassGate("GateType: Income, Value: 20");
    EXPECT_EQ(Stats()->GetIncome(), income);
    PassGate("GateType: Golden");
    EXPECT_TRUE(Character()->GetGoldMode());
}

TEST_F(PlayerTest, AnElementThatIsOnlyBrushedIsIgnored) {
    OpenMenu();
    StartRun();
    // The collider begins 0.1 beyond the element's own position, so the runner touches it too late
    // for it to count.
    const auto brushed = PlaceElement("quelbo::runner::LevelElement", "", "", -0.1f);
    const auto met = PlaceElement("quelbo::runner::LevelElement", "");
    Game().Wait(1);
    EXPECT_TRUE(brushed->IsAlive());
    EXPECT_FALSE(met->IsAlive());
}

TEST_F(PlayerTest, AnObstacleKnocksTheRunnerBackForAWhile) {
    OpenMenu();
    StartRun();
    const float speed = Move()->ForwardSpeed();
    PlaceObstacle();
    WaitUntil([&] { return Move()->ForwardSpeed() < 0; });
    // A little longer than the obstacle's 0.5 s of moving back.
    Game().Wait(0.6);
    EXPECT_EQ(Move()->ForwardSpeed(), speed);

    // Knocked off a speed platform.
    Move()->SetForwardSpeed(2 * speed);
    PlaceObstacle();
    WaitUntil([&] { return Move()->ForwardSpeed() < 0; });
    // The platform's boost ends while the runner is still being knocked back. Afterwards the
    // normal speed must return, not the doubled one from the moment of impact.
    Move()->RestoreForwardSpeed();
    Game().Wait(0.6);
    EXPECT_EQ(Move()->ForwardSpeed(), speed);
}

TEST_F(PlayerTest, OnACalendarLevelTheRunnerSkatesAndAnObstacleEndsTheGame) {
    OpenMenu();
    Fire(OnLevelCreatedSignal{.isCalendarLevel = true});
    EXPECT_TRUE(Runner()->SkateInfo.Skate->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(Character()->Object().Position().y, Runner()->SkateInfo.PlayerY);
    StartRun();
    const auto hits = Record<ObstacleHitSignal>();
    PlaceObstacle();
    WaitUntil([&] { return State() == GameState::CalendarEnd; });
    EXPECT_EQ(hits->size(), 1u);
}

TEST_F(PlayerTest, AnEndBoxStopsTheRunnerAndItsSwingForGood) {
    OpenMenu();
    StartRun();
    Character()->SetGoldMode(1);
    PlaceTagged("EndLevelBox");
    WaitUntil([&] { return State() == GameState::End; });
    // The raised fire rate and the end of the 1 s of gold mode both fall within the wait. Either
    // one sets the swing's speed in a normal run, and neither may start it again here.
    Stats()->FireRate.AddValue(10);
    Game().Wait(1.5);
    EXPECT_EQ(Runner()->GetPlayerState(), EPlayerState::STOP);
    EXPECT_EQ(Character()->GetWhirlingSpeed(), 0);
}

TEST_F(PlayerTest, AReviveTakesTheRunnerBackAndSetsItGoing) {
    OpenMenu();
    StartRun();
    Game().Wait(2);
    Runner()->SetPlayerState(EPlayerState::STOP);
    const float stoppedAt = RunnerAt().z;
    Fire(ReviveEvent{true});
    float lowest = stoppedAt;
    WaitUntil([&] {
        // The condition also tracks the lowest z while it waits, since the step back is over by
        // the time the runner passes its old place.
        lowest = std::min(lowest, RunnerAt().z);
        return RunnerAt().z > stoppedAt;
    });
    // The way back is ZBackDistance and 1 unit more.
    EXPECT_NEAR(lowest, stoppedAt - 1 - Tuning()->Revive.ZBackDistance, 0.2);
    EXPECT_GT(Character()->GetWhirlingSpeed(), 0);

    // A refused revive ends the game.
    Fire(ReviveEvent{false});
    EXPECT_EQ(State(), GameState::End);
}

}  // namespace
