/*
 * Checks what happens before the first level is playable: the time the loading scene takes, the
 * tally of integrations, the render size, the safe area and the start of the cloud services. The
 * loading test runs a whole game, while the rest call one class directly. Things that would take
 * their own time in a real start are replaced by doubles the test drives itself, so a late report
 * or a failed start comes exactly when the test wants it.
 */
#include "framework/startup/cloud_services_initializer.h"
#include "framework/startup/integration_manager.h"
#include "framework/startup/resolution_resizer.h"
#include "framework/ui/safe_area_adjuster.h"
#include "platform/canvas.h"
#include "platform/clocks.h"
#include "platform/cloud_services.h"
#include "support/engine_test.h"
#include "support/game_test.h"

using namespace Corvane;
using testing::ElementsAre;

namespace {

class LoadingSceneTest : public GameTest {
protected:
    // The settings are written before the game starts in the loading scene, and the clock is read
    // as soon as the scene has changed. The closing Restart lets the next call begin with other
    // settings. A game that never arrives fails the expectation after 5 seconds, but the helper
    // still returns a time.
    double SecondsUntilTheGame(const std::string& loadingScreenData) {
        WriteContent("settings/game_settings.yaml", "LoadingScreenData: " + loadingScreenData);
        Options.Scene = "loading";
        Game().Start();
        EXPECT_TRUE(Game().WaitUntil([] { return scenes::CurrentName() == "game"; }, 5));
        const double seconds = clocks::Time();
        Restart();
        return seconds;
    }
};

TEST_F(LoadingSceneTest, StaysASecondFromItsFirstFrameOrUntilItsFadeEnds) {
    EXPECT_NEAR(SecondsUntilTheGame("{Fade: false}"), 1.05, 0.05);
    EXPECT_NEAR(SecondsUntilTheGame("{Fade: true, FadeDuration: 0.6}"), 1.05, 0.05);
    EXPECT_NEAR(SecondsUntilTheGame("{Fade: true, FadeDuration: 2}"), 2.05, 0.05);
    EXPECT_LT(SecondsUntilTheGame("null"), 0.1);
}

struct SlowIntegration : IIntegration {
    void Start(std::function<void(IIntegration&)> onFinished) override {
        // std::bind copies its arguments, so std::ref is needed for the report to name this very
        // object and not a copy.
        Finish = std::bind(onFinished, std::ref(*this));
    }
    void Dispose() override { IsDisposed = true; }

    std::function<void()> Finish;
    bool IsDisposed = false;
};

TEST(IntegrationManagerTest, CompletesWithTheLastReport) {
    // The manager takes ownership through the unique_ptrs; these raw pointers stay usable because
    // the manager outlives the checks.
    auto* first = new SlowIntegration;
    auto* second = new SlowIntegration;
    std::vector<std::unique_ptr<IIntegration>> integrations;
    integrations.emplace_back(first);
    integrations.emplace_back(second);
    IntegrationManager manager(std::move(integrations));
    int completions = 0;
    manager.Start([&] { ++completions; });

    // Finished out of order on purpose: one of two gives 0.5, and the finished one is not disposed
    // until the other has reported too.
    second->Finish();
    EXPECT_EQ(manager.Progress(), 0.5f);
    EXPECT_FALSE(manager.IsCompleted() || second->IsDisposed);
    first->Finish();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager.IsCompleted() && first->IsDisposed && second->IsDisposed);
}

using StartupTest = EngineTest;

// The width becomes 800 and the height follows, rounded to whole pixels: 2340 * 800 / 1080 =
// 1733.3, so 1733. A screen already 800 wide keeps its size.
TEST_F(StartupTest, RendersEightHundredWideInTheScreensProportion) {
    for (const auto& [width, height, rendered] :
         {std::tuple(1080, 2340, 1733), {1440, 3120, 1733}, {800, 1281, 1281}}) {
        screen::SetDeviceSize(width, height);
        ResolutionResizer::Apply();
        EXPECT_EQ(screen::Size(), Vec2(800, rendered));
    }
}

TEST_F(StartupTest, TheSafeAreaBecomesTheAnchors) {
    Register<SafeAreaAdjuster>();
    screen::SetDeviceSize(800, 1600);
    screen::SetSafeShare({{0, 0.125f}, {1, 0.75f}});
    const Ref<Rect> rect =
        Build("{rect: {anchor: fill}, components: {Corvane::SafeAreaAdjuster: {}}}")->GetComponent<Rect>();
    EXPECT_EQ(rect->AnchorMin(), Vec2(0, 0.125f));
    EXPECT_EQ(rect->AnchorMax(), Vec2(1, 0.75f));
}

TEST_F(StartupTest, ACloudPlatformThatFailsIsOnlyReported) {
    struct FlakyCloud : ICloudServices {
        void Start(const std::string&, std::function<void(bool)> onDone) override {
            // std::exchange clears the flag while reading it, so the first start throws and the
            // second succeeds.
            if (std::exchange(IsDown, false)) throw std::runtime_error("down");
            onDone(true);
        }
        bool IsDown = true;
    };
    Provide<ICloudServices>(std::make_shared<FlakyCloud>());
    CloudServicesInitializer cloud;
    std::vector<bool> reports;
    cloud.OnInitialized.Add(&cloud, [&](bool hasStarted) { reports.push_back(hasStarted); });

    // The exception must not leave Initialize: it arrives as a report of false, and a later call
    // may try again.
    cloud.Initialize();
    EXPECT_FALSE(cloud.IsInitialized());
    cloud.Initialize();
    EXPECT_TRUE(cloud.IsInitialized());
    EXPECT_THAT(reports, ElementsAre(false, true));
}

}  // namespace
