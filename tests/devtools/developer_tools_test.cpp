/*
 * Drives the developer tools as a user would, by taps, typed text and keys in a running game, and
 * checks the outcome through the toasts, the reported state and the saved data. The first fixture
 * turns the tools on and starts in the loading scene. A test may still change the options before
 * its first Run, which is how the tests without the tools and in the template runner work. The
 * last tests use a plain fixture to open the scenes for ads and remote configuration.
 */
#include "common/signals/reward_signals.h"
#include "devtools/debug_options.h"
#include "devtools/debugger.h"
#include "devtools/manager_listeners.h"
#include "framework/levels/level_manager.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/clocks.h"
#include "platform/input.h"
#include "platform/stores.h"
#include "platform/virtual_camera.h"
#include "runner/camera/camera_manager.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "template_runner/player/player_base.h"

using namespace testing;

namespace {

class DeveloperToolsTest : public GameTest {
protected:
    DeveloperToolsTest() {
        Options.App.IsDev = true;
        Options.Scene = "loading";
    }

    Node State(const char* member) { return Run("state").At(member); }
    auto Levels() { return Resolve<Corvane::LevelManager>(); }

    void Type(const std::string& field, const std::string& text) {
        // The tap gives the field the focus; the text goes to whichever field has it, and the step
        // lets the field take it in.
        Run("tap " + field);
        input::PushText(text);
        Game().Step();
    }

    /// The toast is the proof that the tap went through.
    void Act(const std::string& button, const std::string& toast) {
        Run("tap " + button + "\nwait 0.3");
        EXPECT_THAT(Labels(), Contains(toast));
    }

    // Counts how often one key press fires the signal, so an expected 1 rules out both a dead key
    // and a double firing.
    template <class Signal>
    int FiredBy(const std::string& key) {
        int count = 0;
        Tracked listener;
        Resolve<SignalBus>()->Subscribe<Signal>(&listener, [&] { ++count; });
        Run("key " + key);
        return count;
    }
};

TEST_F(DeveloperToolsTest, WithoutDevThereAreNoButtonsAndKeysDoNothing) {
    Options.App.IsDev = false;
    const auto hashAfter = [this](const std::string& script) {
        // Each script gets a data folder of its own, and the date is fixed, so nothing saved in
        // the first run reaches the second and the two hashes can be compared.
        Options.App.DataFolder = Folder.Path() / std::to_string(std::hash<std::string>()(script));
        Options.Date = DateTime(2026, 3, 1, 9, 0, 0);
        Run("menu\ntap StartPanel\n" + script);
        EXPECT_THAT(Buttons(), Not(Contains(AnyOf("OpenDebugOptions", "OpenDevelopmentPanel"))));
        const std::string hash = ToJson(State("hash"));
        Restart();
        return hash;
    };
    // Both scripts press equally many keys, with Z in place of each tool key. The runs then last
    // equally long, and a difference in the hash can only come from a key that did something.
    std::string cheats = "key ctrl+x\nkey ctrl+c", others = "key ctrl+z\nkey ctrl+z";
    for (const char key : std::string("1234567QASEEDOR")) {
        cheats += std::string("\nkey ") + key;
        others += "\nkey Z";
    }
    EXPECT_EQ(hashAfter(cheats), hashAfter(others));
}

TEST_F(DeveloperToolsTest, OptionsLoadLevelsAndChangeMoney) {
    Run("menu\ntap OpenDebugOptions");
    Type("LevelField", "3");
    Act("LoadLevel", "Level loaded.");
    EXPECT_EQ(State("level").AsInt(), 3);
    EXPECT_EQ(Levels()->GetActiveLevelObject()->Name(), "Level_3");
    Act("RestartLevel", "Level restarted.");

    const float money = State("money").AsFloat();
    // Two steps up are added and, after one step down, the smaller amount is removed. One step of
    // 1000 remains, whatever amount the field started with.
    Run("tap MoneyPlus\ntap MoneyPlus");
    Act("AddMoney", "Money added.");
    Run("tap MoneyMinus");
    Act("RemoveMoney", "Money removed.");
    EXPECT_EQ(State("money").AsFloat(), money + 1000);
}

TEST_F(DeveloperToolsTest, LoadWithoutSuchALevelLoadsARandomOne) {
    Run("menu\ntap OpenDebugOptions");
    // With five levels left, 5 is the highest that can be loaded by number and a random draw gives
    // 1 to 3.
    Levels()->GetLevelContainer()->Levels.resize(5);
    const auto expectRandomLevel = [this](int endless) {
        EXPECT_THAT(Labels(), Contains("There is no such level, random level loaded."));
        const int level = State("level").AsInt();
        EXPECT_THAT(level, AllOf(Ge(1), Le(3))) << "the last two are never drawn";
        ASSERT_TRUE(Levels()->GetActiveLevelObject());
        EXPECT_EQ(Levels()->GetActiveLevelObject()->Name(), "Level_" + std::to_string(level));
        // The drawn level and the endless count are saved apart, so a random level does not change
        // how far the player has come.
        EXPECT_EQ(Saved("Level").AsInt(), level);
        EXPECT_EQ(Saved("EndlessLevel").AsInt(), endless);
    };

    Run("tap LoadLevel\nwait 0.3");
    // The field was not touched and names no level, yet the endless count is saved as 1, the same
    // as for the negative number below.
    expectRandomLevel(1);

    Type("LevelField", "5");
    Act("LoadLevel", "Level loaded.");
    EXPECT_EQ(Levels()->GetActiveLevelObject()->Name(), "Level_5");
    EXPECT_EQ(Saved("Level").AsInt(), 5);

    // The text is added to what the field holds: 9 after 5 makes 59, which the field brings down
    // to 50.
    Type("LevelField", "9");
    Run("tap LoadLevel\nwait 0.3");
    expectRandomLevel(50);  // the field's range ends there

    // The field stops at 0; a number below it can come only from elsewhere.
    DebugOptions{.Level = -4}.LoadLevel();
    Run("wait 0.3");
    expectRandomLevel(1);
}

TEST_F(DeveloperToolsTest, OptionsSetTimeCameraAndBannerAndClearTheData) {
    // A level is saved first, so that its absence after the wipe means something.
    Run("put Level 2\nmenu\ntap OpenDebugOptions");
    Type("TimeScaleField", ".5");
    Act("ChangeTimeScale", "Game speed changed.");
    EXPECT_EQ(clocks::TimeScale(), 0.5f);
    Run("tap StopTimeScale");
    EXPECT_EQ(clocks::TimeScale(), 0);
    Run("tap ResetTimeScale");
    EXPECT_EQ(clocks::TimeScale(), 1);

    Act("ChangeCameraPositionOffset", "Camera position changed.");
    Act("ChangeCameraRotationOffset", "Camera rotation changed.");
    const SceneObject& camera = Resolve<quelbo::runner::CameraManager>()->Camera->Object();
    // Nothing was typed into the offset fields, so these are the values that the panel offers at
    // first.
    EXPECT_EQ(camera.LocalPosition(), Vec3(0, 7.51f, -8.61f));
    EXPECT_NEAR(camera.Euler().x, 29, 0.01);

    Run("tap OpenAds\nuntil AdBanner 2\ntap CloseAds");
    // The step is meant to fail: a message shows that no banner was seen after closing.
    EXPECT_NE(Failure("until AdBanner 0.2"), "");

    // A preference that the game itself does not use shows that the wipe empties that store as a
    // whole.
    stores::Preferences().Save("Kept", 1);
    Act("ClearAllData", "All data has been deleted. Please restart game.");
    EXPECT_TRUE(Saved("Level").IsNull());
    EXPECT_FALSE(stores::Preferences().Has("Kept"));
}

TEST_F(DeveloperToolsTest, PanelLoadsThePickedLevelAndSetsTheBalance) {
    // With so high a balance at the start, 25 can only result from setting the money, not from
    // adding to it.
    Run("put CurrencyMoney 999999999\nmenu\ntap OpenDevelopmentPanel");
    Type("MoneyInput", "25");
    Run("tap SaveMoney");
    EXPECT_EQ(State("money").AsFloat(), 25);
    // The field no longer holds a number, so saving must leave the balance as it was.
    Type("MoneyInput", "0-");
    Run("tap SaveMoney");
    EXPECT_EQ(State("money").AsFloat(), 25);

    Run("tap LevelPicker\ntap \"Level 8\"");
    Act("LoadPickedLevel", "Level loaded");
    EXPECT_EQ(State("level").AsInt(), 8);
    EXPECT_THAT(Buttons(), Not(Contains("LoadPickedLevel")));
}

TEST_F(DeveloperToolsTest, PanelClosesWhileTimeStandsAndQuitsAfterAWipe) {
    Run("put Level 2\nmenu\ntap OpenDevelopmentPanel\ntap TimeScaleSlider");
    EXPECT_GT(clocks::TimeScale(), 1);
    Act("ResetSpeed", "Time scale resetted.");
    EXPECT_EQ(clocks::TimeScale(), 1);

    // With game time stopped, closing and quitting must both run on real or unscaled time.
    clocks::SetTimeScale(0);
    Run("tap ResetAll\ntap Close\nwait 2");
    EXPECT_THAT(Buttons(), Not(Contains("ResetAll")));
    EXPECT_TRUE(Saved("Level").IsNull());
    // The quit is delayed so that the message can be read: it has not come after 2 seconds and has
    // by 3.1.
    EXPECT_FALSE(application::IsQuitting());
    Run("wait 1.1");
    EXPECT_TRUE(application::IsQuitting());
}

TEST_F(DeveloperToolsTest, MenuClosesToolsLeftOpenAndPlayGoesOn) {
    for (const std::string tool : {"OpenDebugOptions", "OpenDevelopmentPanel"}) {
        Run("menu\ntap " + tool);
        // An open tool hides the start button, so a script that could not close it would be stuck
        // in the menu.
        EXPECT_THAT(Buttons(), Not(Contains("StartPanel"))) << tool;
        Run("menu");
        EXPECT_THAT(Buttons(), AllOf(Contains("StartPanel"), Contains(tool)));
    }
    Run("tap OpenDebugOptions");
    // The options are still open when play begins, and it has to get past them to finish the level
    // and bring the endless count to 2.
    EXPECT_THAT(Run("play 1").At("levels").AsList(), SizeIs(1));
    EXPECT_EQ(State("endless").AsInt(), 2);
}

TEST_F(DeveloperToolsTest, SendLogUploadsWhatWasLoggedSinceTheStart) {
    // The server's handler uses these two on another thread, hence the lock. They are declared
    // before the server because locals are destroyed in reverse order, so the server goes first.
    std::mutex lock;
    std::vector<std::string> bodies;
    LoopbackServer server;
    server.Post("/hook/TOKEN", [&](const httplib::Request& request, httplib::Response&) {
        const std::lock_guard held(lock);
        bodies.push_back(request.body);
    });
    server.Start();
    // Set before the first Run, so that the game starts with the address of the server that is
    // already up.
    Options.Environment.LogsWebhook = server.Url("/hook/TOKEN");
    const auto arrived = [&] {
        const std::lock_guard held(lock);
        return !bodies.empty();
    };

    Run("menu\ntap OpenDebugOptions\ntap SendLogsToSlack");
    // The upload takes real time, which the driver's clock does not.
    for (int tries = 0; tries < 500 && !arrived(); ++tries) {
        Run("wait 0.02");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(arrived());
    // Held to the end, as the handler could still add a body while the first is read.
    const std::lock_guard held(lock);
    EXPECT_THAT(ParseJson(bodies[0]).At("text").AsText(), HasSubstr("\n:iconinfo: The developer tools are on\n"));
}

TEST_F(DeveloperToolsTest, KeysGrantBoostsRopesAndPassKeys) {
    Run("put BattlePassTotalKeyCount 3\nmenu\nkey Q\nwait 2\nkey A\nwait 3");
    EXPECT_THAT(FromNode<std::vector<int>>(State("ropes")), UnorderedElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(FiredBy<OnDoubleShootActivatedSignal>("1"), 1);
    EXPECT_EQ(FiredBy<OnTripleShootActivatedSignal>("2"), 1);
    EXPECT_EQ(FiredBy<OnGoldWeaponActivatedSignal>("3"), 1);
    EXPECT_EQ(FiredBy<OnSpeedActivatedSignal>("4"), 1);
    EXPECT_EQ(FiredBy<OnRangeActivatedSignal>("5"), 1);
    EXPECT_EQ(FiredBy<OnDoubleIncomeActivatedSignal>("6"), 1);
    EXPECT_EQ(FiredBy<OnAdditionalRopeActivatedSignal>("7"), 1);
    Run("key S\nkey O");
    // The game started with 3, so S and O together bring 50.
    EXPECT_EQ(Saved("BattlePassTotalKeyCount").AsInt(), 53);

    Run("key D");
    // At normal speed, D has nothing to take away.
    EXPECT_EQ(clocks::TimeScale(), 1);
    // More presses than the speed has steps, so it stops at its upper limit, and the D that
    // follows takes it one step down to 19.
    for (int press = 0; press < 25; ++press) Run("key E");
    Run("key D\ntap OpenDevelopmentPanel");
    EXPECT_EQ(clocks::TimeScale(), 19) << "the slider's shorter range must not pull it down";
}

TEST_F(DeveloperToolsTest, KeysEndTheRun) {
    // Without ctrl, x and c must not end the run.
    Run("menu\ntap StartPanel\nkey x\nkey c");
    EXPECT_EQ(State("state").AsText(), "Game");
    Run("key ctrl+c\nuntil RetryButton 2\nwait 1\ntap RetryButton");
    // Either of these completes the level, while ctrl+c above fails it. The restart at the end of
    // each pass clears the finished run before the menu is opened again.
    for (const std::string key : {"ctrl+x", "R"}) {
        Run("menu\ntap StartPanel\nkey " + key + "\nuntil CompletedPanel 5");
        Run("tap OpenDebugOptions\ntap RestartLevel\ntap CloseDebugOptions");
    }
}

TEST_F(DeveloperToolsTest, WatchedValuesAreReplacedInPlace) {
    Run("menu");
    const auto debugger = FindComponent<game::Debugger>();
    debugger->Append("speed", "1");
    debugger->Append("ropes", "2");
    debugger->Append("speed", "3");
    // The new speed stands in the first line, where the key was first added, and not after the
    // ropes.
    EXPECT_THAT(Labels(), Contains("speed (3) \nropes (2) \n"));
}

TEST_F(DeveloperToolsTest, ToolsReachTheTemplateRunnerAlsoAfterItsRestart) {
    Options.Scene = "template_runner";
    Run("wait 0.5\ntap OpenDebugOptions\ntap LevelPlus");
    Act("LoadLevel", "There is no such level.");
    Act("RestartLevel", "Level restarted.");
    // After the restart there must be exactly one button, so the tools were neither lost nor added
    // twice.
    EXPECT_THAT(Buttons(), Contains("OpenDevelopmentPanel").Times(1));

    const auto player = FindComponent<PlayerBase>();
    // Read before the change, so that the reset can be compared with it.
    const float usualSpeed = player->MovementSpeed();
    Run("tap OpenDebugOptions\ntap PlayerSpeedPlus");
    Act("ChangePlayerSpeed", "Player speed changed.");
    // One tap on plus makes 1, and this replaces the usual speed instead of adding to it.
    EXPECT_EQ(player->MovementSpeed(), 1);
    Act("ChangePlayerSpeedReset", "Player speed resetted.");
    EXPECT_EQ(player->MovementSpeed(), usualSpeed);

    Run("tap ChangeCameraPositionOffset\ntap ChangeCameraRotationOffset\ntap CloseDebugOptions");
    // Here the offset goes to the live virtual camera, while in the rope game it shows in the
    // camera's own position. The numbers are the same in both.
    EXPECT_EQ(VirtualCamera::Live()->FollowOffset, Vec3(0, 7.51f, -8.61f));
    EXPECT_NEAR(VirtualCamera::Live()->Object().Euler().x, 29, 0.01);

    Run("tap OpenDevelopmentPanel\ntap AddExperience");
    EXPECT_GT(FindComponent<EvolveManagerListener>()->CurrentExp(), 0);
}

using FacadeSceneTest = GameTest;

TEST_F(FacadeSceneTest, AdsSceneShowsEveryKindOfAd) {
    Options.Scene = "ads_test";
    // Right after the start, the first request leaves the state at None. After the long wait, the
    // same button at the end of the test has to reach success.
    Run("tap ShowRewarded\nuntil \"State : None\" 1\nwait 35");
    Run("tap ShowInterstitial\nuntil AdPlaceholder 1\nwait 3");
    Run("tap ShowBanner\nuntil AdBanner 1");
    Run("tap ShowRewarded\nuntil \"State : OnSuccess\" 5");
}

TEST_F(FacadeSceneTest, RemoteConfigSceneShowsTheDefaults) {
    Options.Scene = "remote_config_test";
    // No script runs first, so the text shows the values before anything could change them.
    EXPECT_THAT(Labels(), Contains("String Value : \nInteger Value : 0\nFloat Value : 0\nBoolean Value : False\n"));
}

}  // namespace
