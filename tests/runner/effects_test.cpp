/*
 * Builds small objects from YAML text, lets game time pass and checks the effects on them:
 * particle lists, a progress bar, floating texts, scripted tweens, a camera rig, a trigger volume
 * and tunable fields. Most checks sit between two moments, since the usual risk is a delayed
 * action from an earlier call that still fires after a newer one. Waits add up within a test, so
 * moving one shifts the checks after it.
 */
#include "game/ropes/whirlcord.h"
#include "platform/canvas.h"
#include "platform/content.h"
#include "platform/particles.h"
#include "platform/stores.h"
#include "runner/camera/camera_manager.h"
#include "runner/camera/volume_box.h"
#include "runner/effects/particles.h"
#include "runner/effects/progress_bar.h"
#include "runner/effects/tween_animator.h"
#include "runner/effects/ui_fx.h"
#include "runner/fields/core_fields.h"
#include "runner/runner_test.h"
#include "runner/utils/utils.h"

using namespace quelbo::runner;

namespace {

using EffectsTest = RunnerTest;

TEST_F(EffectsTest, ANewPlayCancelsWhatAnEarlierOneStillHadToDo) {
    const auto list = Make<Particles>(R"(
components: {quelbo::runner::Particles: {Items: [{Id: Hit, Particle: A}, {Id: Poof, Particle: B}]}}
children: [{name: A, components: {ParticleSystem: {}}}, {name: B, components: {ParticleSystem: {}}}])");
    const auto shows = [&](const char* id) { return list->GetParticle(id)->Object().IsActive(); };
    // The effect is due after 0.2 seconds, and the lower-case name shows that ids are matched
    // without regard to case.
    EXPECT_TRUE(list->Play("hit", 0.2f));
    EXPECT_FALSE(list->Play("none"));
    list->Play("Poof", 0, 0.5f);
    Game().Wait(0.4);
    // At 0.4 seconds the first play would have been on show for 0.2 had the second not cancelled
    // it. At 0.6 the second, meant to last 0.5, is over as well.
    EXPECT_TRUE(shows("Poof") && !shows("Hit"));
    Game().Wait(0.2);
    EXPECT_FALSE(shows("Poof"));
}

TEST_F(EffectsTest, DisablingTheObjectOfAListDropsWhatItsPlaysStillHadToDo) {
    const auto makeList = [&] {
        return Make<Particles>(R"(
components: {quelbo::runner::Particles: {Items: [{Id: Hit, Particle: A}]}}
children: [{name: A, components: {ParticleSystem: {}}}])");
    };
    const auto rope = Place("use: templates/player/rope", -30)->GetComponent<game::Whirlcord>();
    // Three kinds of pending work: an effect still waiting to appear, one already shown and
    // waiting to be hidden, and one started by a rope through its own list.
    const std::pair<Ref<Particles>, std::function<void(Particles&)>> plays[] = {
        {makeList(), [](Particles& list) { list.Play("Hit", 0.3f); }},
        {makeList(), [](Particles& list) { list.Play("Hit", 0, 0.3f); }},
        {rope->particles, [&](Particles&) { rope->OnAddedToRopes(0.3f); }},
    };
    for (const auto& [list, play] : plays) {
        play(*list);
        const SceneObject& effect = list->Items[0].Particle->Object();
        // Noted before the list is switched off. Both waits of 0.5 outlast the 0.3 of the plays,
        // so a surviving timer would flip this flag: the delayed effect would appear, or the shown
        // one would vanish.
        const bool wasShown = effect.IsActive();
        list->Object().SetActive(false);
        Game().Wait(0.5);
        list->Object().SetActive(true);
        Game().Wait(0.5);
        EXPECT_EQ(effect.IsActive(), wasShown) << list->Object().Name();
    }
}

TEST_F(EffectsTest, ABarGlidesToAClampedRatio) {
    const auto bar = Make<ProgressBar>(R"(
components: {Label: {}, quelbo::runner::ProgressBar: {TextPercent: ., Needle: Needle, NeedleRangePos: [10, 20]}}
children: [{name: Needle}])");
    bar->SetRatioNow(0.257f);
    // 25.7 percent is cut and not rounded, which would give 26.
    EXPECT_EQ(bar->TextPercent->Text(), "% 25");
    bar->SetRatio(1.4f);
    Game().Wait(0.6);
    EXPECT_EQ(bar->TextPercent->Text(), "% 100");
    // The ratio of 1.4 is clamped to 1, so the needle stops at 10 + 1 * (20 - 10) = 20 and not at
    // 24.
    EXPECT_EQ(bar->Needle->LocalPosition().x, 20);
}

TEST_F(EffectsTest, FloatingTextsGoBackToTheirPoolFitForReuse) {
    const auto score = Make<UIFxScore>(R"(
components: {quelbo::runner::UIFxScore: {DurationTime: 1, canvasGroup: Text, txt: Text}}
children: [{name: Text, components: {CanvasGroup: {}, Label: {}}}])");
    const auto damage = Make<UIFxDamage>(R"(
components: {quelbo::runner::UIFxDamage: {scaleAnimContainer: Text, txt: Text}}
children: [{name: Text, components: {Label: {}}}])");
    score->Open(7);
    damage->Open(2.5f);
    Game().Wait(0.7);
    // Opened again 0.7 seconds into a showing of 1 second. The first would have ended at 1.0, so
    // the check at 1.2 finds a leftover fade, and the one at 1.7 finds the second showing over.
    score->Open(0.125f);
    Game().Wait(0.5);
    EXPECT_EQ(score->txt->Text(), "$ 0.12");
    EXPECT_EQ(score->canvasGroup->Alpha, 1) << "the first showing's fade must not end the second";
    Game().Wait(0.5);
    EXPECT_FALSE(score->Object().IsActive() || damage->Object().IsActive());
    EXPECT_EQ(damage->txt->Text(), "-2.5");
    // The text must be opaque again after its fade, or its next use from the pool would start out
    // invisible.
    EXPECT_EQ(damage->txt->Alpha(), 1);
}

TEST_F(EffectsTest, AScriptPlaysItsStepsInTurnAsOftenAsItsLoopSays) {
    const auto animator = Make<TweenAnimator>(R"(
components:
  quelbo::runner::TweenAnimator:
    AutoStart: ON_ENABLE
    Loop: 2
    Anims:
      - Target: Part
        Time: 0.25
        IsYoyo: true
        Loop: 2
        Position: {Enabled: true, Space: LOCAL, EnableY: true, ValueY: 5}
        Scale: {Enabled: true, EnableX: true, ValueX: 2}
      - {Target: Part, Time: 0.5, Position: {Enabled: true, Space: LOCAL_DELTA, EnableX: true, ValueX: 3}}
children: [{name: Part, at: [1, 1, 1]}])");
    // Waits from where the last call stopped, so the checks fall at 0.25, 0.5, 1.3 and 3.3
    // seconds.
    const auto after = [&](double seconds) {
        Game().Wait(seconds);
        return animator->Object().Child(0).LocalPosition();
    };
    // The first step goes up in 0.25 seconds and back in another 0.25, and the second takes 0.5,
    // so one play lasts a second and both last two. At 1.3 the second play is just past its
    // highest point.
    EXPECT_NEAR(after(0.25).y, 5, 0.1);
    EXPECT_NEAR(after(0.25).y, 1, 0.6) << "two channels are not two cycles";
    EXPECT_GT(after(0.8).y, 4) << "the second play";
    // x ends at 1 + 3 = 4. Had the second play added its step to the end of the first, it would be
    // 7.
    EXPECT_EQ(after(2), Vec3(4, 1, 1));
}

TEST_F(EffectsTest, AStepPutsItsTargetAtTheStartOfEveryChannelAndMovesOnlyTheEnabledOnes) {
    const auto animator = Make<TweenAnimator>(R"(
components:
  quelbo::runner::TweenAnimator:
    Anims:
      - Target: Part
        Time: 0.5
        Position: {Direction: FROM, Space: LOCAL}
        Rotation: {Direction: FROM, Space: LOCAL, EnableY: true, ValueY: 60}
        Scale: {Enabled: true, Space: LOCAL_DELTA, EnableX: true, ValueX: 1}
children: [{name: Part, at: [1, 1, 1]}])");
    SceneObject& part = animator->Object().Child(0);
    // Moved and turned away from the pose it was made with, so that Play has something to put
    // back.
    part.SetLocalPosition({3, 0, 0});
    part.SetLocalEuler({0, 0, 30});
    animator->Play();
    EXPECT_EQ(part.LocalPosition(), Vec3(1, 1, 1)) << "back where it was made";
    // The turn of 30 about z is gone too: the start of the rotation replaces all three axes, with
    // 0 where none is enabled. As the channel itself is not enabled, the part also stays there
    // after the wait.
    EXPECT_NEAR(glm::distance(part.LocalEuler(), Vec3(0, 60, 0)), 0, 1e-3);
    Game().Wait(1);
    EXPECT_EQ(part.LocalPosition(), Vec3(1, 1, 1));
    EXPECT_NEAR(glm::distance(part.LocalEuler(), Vec3(0, 60, 0)), 0, 1e-3);
    EXPECT_NEAR(part.LocalScale().x, 2, 1e-4);
}

TEST_F(EffectsTest, TheRigFollowsWithinItsLimitsAndANewPoseReplacesTheOneUnderWay) {
    const auto rig = Make<CameraManager>(R"(
components:
  quelbo::runner::CameraManager: {FollowAxis: [1, 0, 1], SmoothSpeed: [0, 0, 6], LimitX: {Enabled: true, MinMax: [-2, 2]}}
children: [{name: Idle, components: {Camera: {picture: test}}}, {name: Near, at: [0, 1, 0]}, {name: Far, at: [0, 9, 0]}])");
    rig->Object().SetPosition({});
    rig->Target = CreateObject("Target");
    rig->Target->SetPosition({5, 5, 10});
    Game().Step();
    // x jumps straight to the target, as its smoothing is 0, and is held at the limit of 2. y is
    // not followed. z covers 6 / 60 of the way to 10 in a frame of a sixtieth of a second, which
    // is 1.
    EXPECT_LT(glm::distance(rig->Object().Position(), Vec3(2, 0, 1)), 1e-4);

    int arrivals = 0;
    rig->EventAnimCompleted.Add(rig.Get(), [&] { ++arrivals; });
    // Three calls in a row: the second replaces the first, and the unknown name changes nothing.
    // So one arrival is counted, and the camera's object ends at the height of Near, 1, and not at
    // 9.
    rig->ChangeCamTo("FAR", 0.2f);
    rig->ChangeCamTo("near", 0.3f);
    rig->ChangeCamTo("nowhere", 0);
    Game().Wait(0.5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(rig->Object().Child(0).LocalPosition().y, 1);

    // A limit whose minimum lies above its maximum must fail when the rig is made, not later while
    // it follows.
    WriteContent("rig.yaml", "components: {quelbo::runner::CameraManager: {LimitY: {Enabled: true, MinMax: [2, 1]}}}");
    EXPECT_THROW(Instantiate(LoadTemplate("rig")), ContentError);
}

TEST_F(EffectsTest, AVolumesRayStartsItsActionOnceForItsDuration) {
    const auto volume = Make<VolumeBox>(R"(
components:
  ParticleSystem: {Loop: true}
  quelbo::runner::VolumeBox: {TypeOfContact: RAY, RayLengthAndDirection: [0, 3, 0], PlayParticle: {Enabled: true, Particle: ., Duration: 0.5}})");
    const auto emitsAfter = [&](double seconds) {
        Game().Wait(seconds);
        return volume->PlayParticle.Particle->IsEmitting();
    };
    EXPECT_FALSE(emitsAfter(0.1));
    // Placed at height 2, within the ray's length of 3.
    Make<Collider>("{at: [0, 2, 0], components: {BoxCollider: {}}}");
    EXPECT_TRUE(emitsAfter(0.3));
    // The box is still in the ray after 0.8 seconds in all. Emission has ended nevertheless, so
    // lasting contact does not start the action again.
    EXPECT_FALSE(emitsAfter(0.5));
}

TEST_F(EffectsTest, TunableFieldsClampAndKeepTheirValues) {
    const auto object = Make<FieldObject>(R"(
name: Lives
components: {quelbo::runner::FieldObject: {IntF: {SaveAndLoad: {Enabled: true}, Max: true, MaxValue: 4.7}}})");
    object->IntF.SetValue(9);
    // 9 is clamped to 4.7 and kept as the whole number 4, saved under the name of the object.
    EXPECT_EQ(stores::Preferences().Load("Lives", 0), 4);
    object->InitFieldObject("Hints", FieldType::BOOL);
    EXPECT_TRUE(object->BoolF.Value());
    // A truth value is stored as the number 1.
    EXPECT_EQ(stores::Preferences().Load("Hints", 0), 1);
    // -1.299 thousand is cut to -1.2, where rounding would give -1.3.
    EXPECT_EQ(Utils::ValueRounding(-1299), "-1.2 k");
}

}  // namespace
