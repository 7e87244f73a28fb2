/*
 * Runs scenes frame by frame to check when component callbacks come, how objects are destroyed and
 * moved under new parents, how stepped movement is drawn, and how scenes load or fail to. Probe
 * notes its callbacks in a list held in the app's state, and TakeCalls empties that list, so a
 * check sees only the calls since the last one. Scripted runs functions that a test gives it.
 * Destroy takes effect in the next frame, so tests run one before they look.
 */
#include "platform/application.h"
#include "platform/canvas/label.h"
#include "platform/clocks.h"
#include "platform/scenes.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace scene_test {

std::vector<std::string>& Calls() {
    return AppState<std::vector<std::string>>();
}

class Probe : public Component {
public:
    // Comes as soon as the object is built, even an inactive one, whereas OnCreate waits until the
    // object is active.
    void Construct() { note("construct"); }
    void OnCreate() override { note("create"); }
    void OnEnable() override { note("enable"); }
    void OnFirstFrame() override { note("first"); }
    void OnUpdate() override { note("update"); }
    void OnLateUpdate() override { note("late"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }
    void OnAppPause(bool) override { note("pause"); }

private:
    void note(const char* call) { Calls().push_back(Object().Name() + " " + call); }
};

class Scripted : public Component {
public:
    void OnUpdate() override { Update(); }
    void OnDestroy() override { Farewell(); }
    // Starts as a lambda that does nothing rather than an empty std::function, which would throw
    // when called.
    std::function<void()> Update = [] {};
    std::function<void()> Farewell = [] {};
};

class Walker : public Component {
public:
    void OnPhysicsStep() override { Object().Move(kForward * clocks::Delta()); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { Register<Probe>(); }
    std::vector<std::string> TakeCalls() { return std::exchange(Calls(), {}); }
};

TEST_F(SceneTest, CallbacksComeInLifecycleOrderAndAnInactiveObjectWaits) {
    const auto a = Build(R"(
name: a
components: {scene_test::Probe: {}}
children: [{name: b, active: false, components: {scene_test::Probe: {}}}])");
    // Both objects are constructed before a is created, and b, being inactive, gets no further.
    EXPECT_THAT(TakeCalls(), ElementsAre("a construct", "b construct", "a create", "a enable"));
    RunFrames();
    App->SetPaused(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a first", "a update", "a late", "a pause"));
    a->Child(0).SetActive(true);
    a->SetActive(false);
    // b catches up on create and enable, then goes down with its parent. No frame ran in between,
    // so it gets no first.
    EXPECT_THAT(TakeCalls(), ElementsAre("b create", "b enable", "a disable", "b disable"));
    Destroy(a);
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_FALSE(a);
    EXPECT_THAT(TakeCalls(), ElementsAre("a destroy", "b destroy"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndFollowingItThenIsALoggedError) {
    const auto victim = CreateObject("Victim");
    victim->AddComponent<Scripted>()->Update = [&] {
        Destroy(victim);
        Destroy(victim);
    };
    int updates = 0;
    CreateObject("Watcher", CreateObject("Tower"))->AddComponent<Scripted>()->Update = [&] {
        ++updates;
        // Works in the first frame, as the victim is still there, and throws in the other two. The
        // watcher keeps being updated all the same, and the two failures are what reaches the log.
        victim->Name();
    };
    RunFrames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tower/Watcher"), HasSubstr("has been destroyed")));
}

TEST_F(SceneTest, AChildCannotBeRescuedOnceItsParentIsBeingDestroyed) {
    const auto parent = Build("children: [{components: {scene_test::Probe: {}}}]");
    const Ref<SceneObject> child = parent->Child(0);
    // Runs while the parent is already being destroyed, so taking the child out from under it
    // comes too late.
    parent->AddComponent<Scripted>()->Farewell = [=] { child->SetParent(nullptr); };
    Destroy(parent);
    RunFrames();
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    const auto parent = Build("{at: [1, 2, 3], rotate: [0, 90, 0], scale: 2}");
    const auto child = Build("{at: [5, 0, 0], rotate: [20, 30, 40]}");
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->Position(), Vec3(5, 0, 0)), 1e-4);
    EXPECT_LT(glm::distance(child->Euler(), Vec3(20, 30, 40)), 1e-3);
    // A local scale of 0.5 has to make up for the parent's 2.
    EXPECT_LT(glm::distance(child->WorldScale(), Vec3(1)), 1e-4);
    EXPECT_LT(glm::distance(parent->Forward(), kRight), 1e-4);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, WhatMovesInStepsIsDrawnAtAnEvenPace) {
    const auto walker = CreateObject("Walker");
    walker->AddComponent<Walker>();
    RunFrames(3);
    std::vector<float> drawn;
    // The callback reads the position as drawn, which advances by 1/60 in each frame although the
    // walker moves only in physics steps. After the frame, Position is the stepped one again, a
    // whole number of steps at one unit per second.
    for (int i = 0; i < 12; ++i) App->Frame(1.0 / 60, [&] { drawn.push_back(walker->Position().z); });
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 1.0 / 60, 1e-4);
    EXPECT_NEAR(walker->Position().z, 12 * clocks::kPhysicsStep, 1e-5);

    // Catching up in full would carry the walker 30 units.
    App->Frame(30);
    EXPECT_LT(walker->Position().z, 0.4) << "a stall is not caught up";
}

TEST_F(SceneTest, ABackgroundLoadWaitsForItsReleaseAndSparesKeptObjects) {
    WriteContent("scenes/one.yaml", "children: [{name: Old}, {name: Kept}]");
    WriteContent("scenes/two.yaml", "children: [{name: New, components: {scene_test::Probe: {}}}]");
    App->Start("one");
    KeepAcrossScenes(FindObject("Kept"));
    const auto load = scenes::LoadInBackground("two");
    RunFrames(5);
    EXPECT_EQ(load->Progress, 1);
    EXPECT_TRUE(FindObject("Old"));
    // The new scene is ready, yet its Probe is not even constructed before the release.
    EXPECT_TRUE(Calls().empty());

    load->AllowsActivation = true;
    RunFrames();
    EXPECT_TRUE(load->IsDone && FindObject("New") && FindObject("Kept") && !FindObject("Old"));
}

TEST_F(SceneTest, ALargeBackgroundLoadIsSpreadOverFramesAndMayBeReleasedEarly) {
    std::string children;
    for (int i = 0; i < 40; ++i) {
        std::string parts;
        // Forty templates of 100 parts make 4000 objects, which two frames do not finish. After
        // the release, a single frame must build all that is left.
        for (int part = 0; part < 100; ++part) parts += "{name: Part},";
        WriteContent("templates/t" + std::to_string(i) + ".yaml", "children: [" + parts + "]");
        children += "{use: templates/t" + std::to_string(i) + "},";
    }
    WriteContent("scenes/one.yaml", "children: []");
    WriteContent("scenes/two.yaml", "children: [" + children + "]");
    App->Start("one");
    const auto load = scenes::LoadInBackground("two");
    RunFrames(2);
    EXPECT_TRUE(load->Progress > 0 && load->Progress < 1) << load->Progress;

    load->AllowsActivation = true;
    RunFrames();
    // An object without a name goes by its template's file name.
    EXPECT_TRUE(load->IsDone && load->Progress == 1 && FindObject("t39"));
}

TEST_F(SceneTest, ABrokenSceneGivesWayToAScreenThatSaysWhatIsWrong) {
    WriteContent("scenes/fine.yaml", "children: [{name: Old, components: {scene_test::Probe: {}}}]");
    WriteContent("scenes/cut_short.yaml", "children:\n  - {name: A, at: [0,\n");
    WriteContent("scenes/uses.yaml", "children: [{name: A}, {use: templates/wrong}]");
    WriteContent("templates/wrong.yaml", "name: B\nat: [0, 0, 0]\ncomponents: {Nothing: {}}\n");
    struct Case {
        const char* Scene;
        bool IsInBackground;
        const char* Place;
        const char* Reason;
    };
    const Case cases[] = {
        {"cut_short", false, "scenes/cut_short.yaml, line 2", "the { opened on line 2 is never closed"},
        {"uses", true, "templates/wrong.yaml, line 3", "Nothing: there is no such component class"},
        {"project", false, "", "scenes/project holds the project's installers, and is no scene to start"},
    };
    const auto textOf = [](const char* label) { return FindObject(label)->GetComponent<Label>()->Text(); };

    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.Scene);
        Restart();
        // Restart gives a new engine, which has to be told of Probe again.
        Register<Probe>();
        App->Start("fine");
        KeepAcrossScenes(CreateObject("Kept"));
        RunFrames();
        TakeCalls();
        if (broken.IsInBackground) {
            // Nothing sets AllowsActivation here: a fault brings up its screen without waiting for
            // the release.
            scenes::LoadInBackground(broken.Scene);
        } else {
            scenes::Load(broken.Scene);
        }
        RunFrames(3);

        EXPECT_EQ(textOf("Place"), broken.Place);
        EXPECT_EQ(textOf("Reason"), broken.Reason);
        EXPECT_THAT(application::BrokenContent(), testing::Optional(HasSubstr(broken.Reason)));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(broken.Reason)));
        EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"Old disable", "Old destroy"}));
        // The screen replaces even what was to be kept across scenes.
        EXPECT_FALSE(FindObject("Kept"));
    }
}

TEST_F(SceneTest, ABrokenFirstSceneShowsTheScreenTooAndSkipsWhatFollowsTheFirstScene) {
    WriteContent("scenes/cut_short.yaml", "children: [{name: A");
    bool hasRunAfterFirstScene = false;
    App->AfterFirstScene([&] { hasRunAfterFirstScene = true; });
    App->Start("cut_short");
    EXPECT_EQ(FindObject("Place")->GetComponent<Label>()->Text(), "scenes/cut_short.yaml, line 1");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cut_short")));
    EXPECT_FALSE(hasRunAfterFirstScene);
}

}  // namespace scene_test
