/*
 * Runs the player into obstacles, platforms and gates made from the game's own templates. Each
 * test places an element ahead of the moving runner, waits until the runner has reached or passed
 * it, and then reads the forward speed or whether the element is still alive. Nothing is steered,
 * so the sideways position given to an element decides what the runner meets.
 */
#include <fmt/format.h>

#include "platform/animator.h"
#include "platform/content.h"
#include "run_test.h"
#include "runner/elements/gate.h"
#include "runner/elements/obstacle.h"
#include "runner/elements/speed_platform.h"

using namespace quelbo::runner;

namespace {

/// The shipped elements against the shipped runner: a collider that is too short fails without a word in the game.
class WorldContentTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        OpenMenu();
        StartRun();
    }

    template <class Kind>
    Ref<Kind> PlaceTemplate(const std::string& name, float ahead, float x = 0) {
        return Place(fmt::format("{{use: {}, at: [{}, 0, 0]}}", name, x), ahead)->GetComponent<Kind>();
    }
    // The goal is worked out once, before the wait, so an element that moves or goes away
    // meanwhile cannot shift it.
    void RunPast(const Ref<Component>& element, float by) {
        const float goal = element->Object().Position().z + by;
        WaitUntil([&] { return RunnerAt().z > goal; });
    }
};

TEST_F(WorldContentTest, EveryObstacleKnocksTheRunnerBackAndThenLetsItPass) {
    // Read before the first knock, which turns the speed negative. Comparing with it after each
    // obstacle also shows that no effect is carried over to the next one.
    const float speed = Move()->ForwardSpeed();
    for (const std::string& name : content::List("templates/obstacles")) {
        if (name.ends_with("/obstacle")) continue;
        SCOPED_TRACE(name);
        // The hammer rests upright, a little over a unit to the right of its origin.
        const auto obstacle = PlaceTemplate<Obstacle>(name, 2, name.ends_with("/hammer") ? -1 : 0);
        // A still obstacle keeps its resting pose, so the meeting does not depend on the moment at
        // which the runner arrives.
        obstacle->GetComponent<Animator>()->SetEnabled(false);

        WaitUntil([&] { return Move()->ForwardSpeed() < 0; });
        EXPECT_FALSE(obstacle->IsAlive());
        RunPast(obstacle, 1);
        EXPECT_FLOAT_EQ(Move()->ForwardSpeed(), speed);
    }
}

TEST_F(WorldContentTest, ASpeedPlatformActsOnlyWhileTheRunnerIsOnIt) {
    const float speed = Move()->ForwardSpeed();
    for (const char* name : {"templates/platforms/speeder", "templates/platforms/slower"}) {
        SCOPED_TRACE(name);
        const auto pad = PlaceTemplate<SpeedPlatform>(name, 5);
        // One unit past the middle the runner is still on the pad; five units past, it has left
        // it.
        RunPast(pad, 1);
        EXPECT_FLOAT_EQ(Move()->ForwardSpeed(), speed * pad->SpeedMultiplier);
        RunPast(pad, 5);
        EXPECT_FLOAT_EQ(Move()->ForwardSpeed(), speed);
    }
}

TEST_F(WorldContentTest, RunningBetweenAPairOfGatesTakesOnlyOne) {
    const auto left = PlaceTemplate<Gate>("templates/gates/fire_rate", 6, -1.15f);
    const auto right = PlaceTemplate<Gate>("templates/gates/range", 6, 1.15f);
    RunPast(left, 1);
    // Different answers mean that exactly one gate was taken; it fails for both and for neither.
    // The runner passes midway between the two, 1.15 from each centre.
    EXPECT_NE(left->IsAlive(), right->IsAlive());
}

}  // namespace
