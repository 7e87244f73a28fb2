/*
 * Checks the animator on a small figure whose arm starts away from the origin, turned and scaled,
 * so that offsets cannot be mistaken for absolute values. Play builds the figure from a controller
 * written as text and records its timeline events; XAfter advances time and reads the arm's
 * offset. The tests cover keys, choice of state, fades, layers, events at extreme speeds, freezing
 * and rewinding, copies, and errors in the content.
 */
#include "platform/animator.h"

#include "platform/clocks.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public EngineTest {
protected:
    // Replaces the figure of an earlier call but leaves Heard as it is, so a test that plays
    // several clips clears it itself. Extra fields go straight after the controller and must start
    // with a comma.
    void Play(const std::string& controller, const std::string& fields = "") {
        Figure =
            Build("components: {Animator: {Controller: " + controller + fields +
                  "}}\n"
                  "children: [{name: Body, children: [{name: Arm, at: [10, 0, 0], rotate: [0, 90, 0], scale: 2}]}]");
        Arm = Figure->FindDescendant("Arm");
        Player = Figure->GetComponent<Animator>();
        Player->TimelineEvent.Add(Figure.Get(), [this](const std::string& name) { Heard.push_back(name); });
    }
    /// How far the arm stands from its rest position.
    float XAfter(double seconds) {
        RunSeconds(seconds);
        // Rounding to hundredths lets the tests compare with whole numbers exactly.
        return std::round((Arm->LocalPosition().x - 10) * 100) / 100;
    }

    Ref<SceneObject> Figure, Arm;
    Ref<Animator> Player;
    std::vector<std::string> Heard;
};

TEST_F(AnimatorTest, KeysAreOffsetsFromTheRestPose) {
    // One second is half of the clip: the move is at [2, 4, 0], and the middle scale key 3 times
    // the rest scale 2 gives 6. Body runs a quarter ahead, so its z is 0.75 of 8, which is 6. At
    // 1.75 seconds the arm is past 0.75 and hidden; at 2.5 the clip has looped to a quarter, so x
    // is 1.
    Play(R"({states: {wave: {length: 2, ease: Linear, parts: {
        Arm: {move: [[0, 0, 0], [4, 8, 0]], turn.x: [0, 180], scale: [1, 3, 1], active: {0: true, 0.75: false}},
        ./Body: {move.z: [0, 8], shift: 0.25}, (Tail): {turn: [0, 9, 0]}}}}})");
    EXPECT_EQ(XAfter(1), 2);
    EXPECT_NEAR(Arm->LocalPosition().y, 4, 1e-3);
    EXPECT_NEAR(Arm->Up().x, 1, 1e-3);
    EXPECT_NEAR(Arm->LocalScale().z, 6, 1e-3);
    EXPECT_NEAR(Arm->Parent()->LocalPosition().z, 6, 1e-3);
    EXPECT_TRUE(Arm->IsActive());
    RunSeconds(0.75);
    EXPECT_FALSE(Arm->IsActive());
    EXPECT_EQ(XAfter(0.75), 1);
    EXPECT_TRUE(Arm->IsActive());
}

TEST_F(AnimatorTest, ParametersAndTriggersChooseTheState) {
    // With State at 2 both walk and run hold, and run, listed later, wins. Tired rules run out, so
    // walk is what remains once flinch has played its half second.
    Play(R"({states: {idle: {}, walk: {when: State >= 1}, run: {when: [State > 1, not Tired]},
                      flinch: {on: Hit, play: Once, length: 0.5}, dance: {on: Party}}})");
    const auto stateAfter = [&](double seconds) {
        RunSeconds(seconds);
        return std::string(Player->StateName());
    };
    Player->SetFloat("Unheard of", 1);
    EXPECT_EQ(stateAfter(0.1), "idle");
    Player->SetFloat("State", 2);
    EXPECT_EQ(stateAfter(0.1), "run");
    Player->SetBool("Tired", true);
    Player->SetTrigger("Hit");
    EXPECT_EQ(stateAfter(0.4), "flinch");
    EXPECT_EQ(stateAfter(0.2), "walk");
    Player->SetTrigger("Hit");
    // Drops the pending Hit before a frame can act on it.
    Player->ResetTriggers();
    EXPECT_EQ(stateAfter(0.1), "walk");
    Player->SetTrigger("Party");
    EXPECT_EQ(stateAfter(3), "dance");
}

TEST_F(AnimatorTest, FadesBetweenStatesAndNeverJumpsWhenAFadeIsCutShort) {
    Play("{states: {rest: {fade: 1}, out: {when: Out, fade: 1, parts: {Arm: {move.x: 8}}}}}");
    RunFrames();
    Player->SetBool("Out", true);
    EXPECT_EQ(XAfter(0.5), 4);
    // The fade back starts from the 4 reached so far, not from the full 8. Half a second later it
    // is halfway, at 2.
    Player->SetBool("Out", false);
    EXPECT_NEAR(XAfter(1 / 60.0), 4, 0.02);
    EXPECT_EQ(XAfter(29 / 60.0), 2);
    EXPECT_EQ(XAfter(1), 0);
}

TEST_F(AnimatorTest, ALayerOverridesItsChannelsByWeight) {
    Play(R"({states: {base: {parts: {Arm: {move: [2, 3, 0]}}}},
             layers: [{weight: 0, states: {aim: {parts: {Arm: {move.x: 6}}, events: {0.5: shoot}}}}]})");
    // At weight 0 the layer neither moves the arm nor fires its event. At 0.5, x is halfway
    // between 2 and 6, while y stays 3 because the layer has no key for it.
    EXPECT_EQ(XAfter(1), 2);
    EXPECT_TRUE(Heard.empty());
    Player->SetLayerWeight(1, 0.5f);
    EXPECT_EQ(XAfter(1), 4);
    EXPECT_EQ(Arm->LocalPosition().y, 3);
    EXPECT_THAT(Heard, ElementsAre("shoot"));
}

TEST_F(AnimatorTest, NoEventIsLostOrDoubledAtAnySpeed) {
    for (float speed : {0.f, 0.5f, 7.f, 60.f, 1000.f}) {
        Heard.clear();
        Play("{states: {swing: {speed: Speed, events: {1: c, 0: a, 0.5: b}}}}");
        Player->SetFloat("Speed", speed);
        RunSeconds(2);
        // After two seconds the clip stands on a loop boundary, where rounding could decide which
        // events have fired. A slow quarter loop moves clear of it and adds just the opening a: at
        // speed 7 that is 14 loops of 3 events plus 1, or 43. At speed 0 not even the event at 0
        // fires.
        Player->SetFloat("Speed", speed > 0 ? 0.25f : 0);
        RunSeconds(1);
        Figure->SetActive(false);
        ASSERT_EQ(Heard.size(), speed > 0 ? 6 * speed + 1 : 0) << speed;
        for (size_t i = 0; i < Heard.size(); ++i) ASSERT_EQ(Heard[i][0], "abc"[i % 3]) << speed;
    }
}

TEST_F(AnimatorTest, AHandlerSeesThePoseOfItsEventAndCanStopTheClipThere) {
    Play("{states: {swing: {speed: Speed, parts: {Arm: {move.x: [0, 4]}}, events: {0.25: top, 0.26: shoot}}}}");
    Player->SetFloat("Speed", 500);
    Player->TimelineEvent.Add(Arm.Get(), [&] {
        // A single frame covers several loops at this speed, yet the handler must see the arm
        // where its event lies: 11 at 0.25 and 11.04 at 0.26, both within the tolerance.
        EXPECT_NEAR(Arm->LocalPosition().x, 11, 0.05);
        Player->SetFloat("Speed", 0);
    });
    EXPECT_EQ(XAfter(1), 1);
    EXPECT_THAT(Heard, ElementsAre("top"));

    Player->SetFloat("Speed", 500);
    // Destroying the figure from inside its own event must end playback at once, so nothing
    // follows shoot.
    Player->TimelineEvent.Add(Arm.Get(), [&] { Destroy(Figure); });
    RunFrames(2);
    EXPECT_THAT(Heard, ElementsAre("top", "shoot"));
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingRewinds) {
    Play("{parameters: {Speed: 0}, states: {crack: {speed: Speed, play: Hold, parts: {Arm: {move.x: [0, 4]}}}}}");
    EXPECT_EQ(XAfter(1), 0);
    Player->SetFloat("Speed", 1);
    EXPECT_EQ(XAfter(0.5), 2);
    Player->SetEnabled(false);
    EXPECT_EQ(XAfter(1), 2);
    Player->SetEnabled(true);
    EXPECT_EQ(XAfter(2), 4);

    // Deactivating resets the parameters as well as the clip: Speed is back at its default 0, so
    // the arm stays at rest. A value set while the figure is inactive is kept, and 0.25 seconds at
    // speed 2 reach the middle.
    Figure->SetActive(false);
    Figure->SetActive(true);
    EXPECT_EQ(XAfter(1), 0);
    Figure->SetActive(false);
    Player->SetFloat("Speed", 2);
    Figure->SetActive(true);
    EXPECT_EQ(XAfter(0.25), 2);
}

TEST_F(AnimatorTest, ACopyMadeInMidStrideKeepsTheRestPoseAndMovesItsOwnParts) {
    WriteContent("animations/clips.yaml", "slide: {parts: {Arm: {move.x: [0, 4]}}}");
    WriteContent("animations/figure.yaml", "states: {go: {use: animations/clips#slide, length: 2}}");
    Play("animations/figure", ", Unscaled: true");
    clocks::SetTimeScale(0);
    RunSeconds(1);
    // The copy is made while the arm stands at 12 and starts its clip anew. After a quarter of it
    // the arm is at 11, which shows that its rest position is still 10; a rest taken from the
    // current pose would give 13.
    const Ref<SceneObject> copy = Instantiate(Figure);
    EXPECT_EQ(XAfter(0.5), 3);
    EXPECT_NEAR(copy->FindDescendant("Arm")->LocalPosition().x, 11, 1e-3);
}

TEST_F(AnimatorTest, BrokenControllersAreReported) {
    // Each entry pairs a states map with a piece of the message it must raise. The error has to
    // come from Play itself, before a frame has run.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "at least one state"},
        {"{a: {lenght: 1}}", "lenght"},
        {"{a: {length: 0}}", "above 0"},
        {"{a: {when: State>1}}", "expected a condition"},
        {"{a: {events: {2: late}}}", "fractions"},
        {"{a: {parts: {Arm: {move.x: {0: 0, 1.5: 1}}}}}", "fractions"},
        {"{a: {parts: {Arm: {spin: 1}}}}", "spin"},
        {"{a: {parts: {Arm: {move: 1, move.x: 2}}}}", "keys already"},
        // Found as the tree is read, not when the clip first plays.
        {"{a: {parts: {Leg: {move.x: 1}, Arm: {move.x: 1}}}}", "Leg: the animator of"},
    };
    for (auto [states, problem] : cases) {
        const auto play = [&] { Play(std::string("{states: ") + states + "}"); };
        EXPECT_THAT(play, testing::ThrowsMessage<ContentError>(HasSubstr(problem))) << states;
    }

    Play("{states: {a: {parts: {(Leg): {move.x: 1}, Arm: {move.x: 1}}}}}");
    EXPECT_EQ(XAfter(1), 1) << "a part in brackets may be missing";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
