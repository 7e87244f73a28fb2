/*
 * Tests how the SDK starts, along with the services the start relies on: the main thread
 * dispatcher, privacy, logging, the journal and the splash screen. Most start tests swap a service
 * or a setting before Start, run frames past the start's delay and compare the log and the
 * journal. Several check order, either within a frame or between threads, so the number of frames
 * run is often part of the test.
 */
#include <thread>

#include "host/standins/event_journal.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect.h"
#include "platform/device.h"
#include "platform/social.h"
#include "platform/stores.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/privacy.h"
#include "sdk/core/zentro_logger.h"
#include "sdk/sdk_test.h"
#include "sdk/startup/zentro.h"

using namespace Karvel;
using testing::AnyOf, testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::Not, testing::SizeIs, testing::StartsWith;

namespace {

using DispatcherTest = SdkTest;

TEST_F(DispatcherTest, RunsNestedActionsAtOnceAndResumesAfterAFailure) {
    Start();
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::string ran;
    // The nested action is queued while the first one runs, so it goes behind b yet still runs in
    // the same frame: "abc", not "acb" and not a frame later.
    dispatcher.Enqueue([&] {
        dispatcher.Enqueue([&] { ran += 'c'; });
        ran += 'a';
    });
    dispatcher.Enqueue([&] { ran += 'b'; });
    RunFrames();
    EXPECT_EQ(ran, "abc");

    dispatcher.Enqueue([] { throw std::runtime_error("broken action"); });
    dispatcher.Enqueue([&] { ran += 'd'; });
    RunFrames();
    // The failure ends the dispatcher's work for this frame; d stays queued and runs in the next
    // one instead of being lost.
    EXPECT_EQ(ran, "abc");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken action")));
    RunFrames();
    EXPECT_EQ(ran, "abcd");
}

TEST_F(DispatcherTest, KeepsTheOrderOfEachOfManyThreads) {
    constexpr int kActions = 2000;
    Start();
    // Plain integers suffice although four threads are at work: the queued actions alone change
    // them, and those run on the main thread.
    std::array<int, 4> counts{};
    std::vector<std::jthread> threads;
    for (int& count : counts) {
        threads.emplace_back([&count, mainThread = std::this_thread::get_id()] {
            for (int i = 0; i < kActions; ++i) {
                MainThreadDispatcher::Instance().Enqueue([&count, mainThread, i] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    // The count equals the number of this thread's actions that have run, so it
                    // matches i just when none was lost, doubled or overtaken.
                    EXPECT_EQ(count++, i);
                });
            }
        });
    }
    // These frames run while the threads are still queueing. Clearing the vector joins them, and
    // the last frame then runs whatever was queued late.
    RunFrames(30);
    threads.clear();
    RunFrames();
    EXPECT_THAT(counts, Each(kActions));
}

TEST_F(DispatcherTest, OnlyTheFirstOneStaysAndReportsTheSession) {
    Start();
    const Ref<SceneObject> second = Build("components: {Karvel::MainThreadDispatcher: {}}");
    RunFrames();
    // The dispatcher made by the start keeps its place and the later one removes its object. The
    // exact list below also shows that this removal reports no end of a session.
    EXPECT_FALSE(second);
    App->SetPaused(true);
    App->SetPaused(false);
    // Destroying the app ends the session. Sent reads the journal's file, so it still works
    // afterwards.
    App.reset();
    EXPECT_THAT(Sent("attribution"), ElementsAre("Session_Pause", "Session_Resune", "Session_End"));
}

using SdkStartTest = SdkTest;

TEST_F(SdkStartTest, StartsAfterItsDelayAndTellsSubscribersBeforeTheAdsStart) {
    int64_t toldInFrame = 0;
    Zentro::OnZentroInitialized().Add(&Owner, [&] {
        toldInFrame = clocks::FrameCount();
        // Checked inside the callback, since the ads are prepared soon after it and a check at the
        // end could no longer tell the order.
        EXPECT_THAT(Logged("Preparing Ads Manager"), IsEmpty());
    });
    Start();
    // Starting by hand is refused with a warning while the automatic start is on; that start goes
    // ahead regardless.
    Zentro::Initialize();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("initializeOnLaunch is true")));
    RunTo(1.4);
    EXPECT_THAT(Logged("Initializing MaxSDK"), IsEmpty());

    while (!AdsManager::IsBannerReady() && clocks::RealTime() < 3) RunFrames();
    // The loop above advances frame by frame and stops as soon as the banner is ready. Equal
    // counts mean that subscribers were told and the banner became ready within one frame.
    EXPECT_EQ(toldInFrame, clocks::FrameCount());
    // The event fires once per start, and its subscribers are let go afterwards.
    EXPECT_FALSE(Zentro::OnZentroInitialized().HasListeners());
    EXPECT_TRUE(FindObject("SingularSDKObject"));
    RunSeconds(1);
    EXPECT_THAT(Sent("social"), ElementsAre("activate_app"));
}

/// Unlike the stand-in, it lets the frames run on while its thread reports.
struct RacingMediation : LocalAdMediation {
    void SetSdkKey(const std::string& key) override { Key = key; }
    void SetPrivacy(AdPrivacy privacy) override { Privacy = privacy; }
    void Initialize(const std::vector<std::string>& ids, std::function<void()> onInitialized) override {
        Ids = ids;
        // Runs the callback on a new thread, so the SDK is told of the finished start away from
        // the main thread.
        Reporter = std::jthread(onInitialized);
    }

    std::string Key;
    std::vector<std::string> Ids;
    std::optional<AdPrivacy> Privacy;
    std::jthread Reporter;
};

TEST_F(SdkStartTest, AManualStartTakesConsentFromAnotherThreadAndLogsNoKey) {
    const auto mediation = std::make_shared<RacingMediation>();
    Provide<IAdMediation>(mediation);
    // The three values share the word "secret", so one search of the log or the journal finds a
    // leak of any of them.
    device::Current().Environment = {
        .MediationKey = "secret1", .AttributionKey = "secret2", .AttributionSecret = "secret3"};
    Settings().initializeOnLaunch = false;
    Start();
    // Well past the usual delay, to show that nothing starts by itself with initializeOnLaunch
    // off.
    RunSeconds(3);
    EXPECT_THAT(mediation->Ids, IsEmpty());

    Zentro::Initialize();
    Zentro::Initialize();
    // Changing the log level and reading the privacy string here overlaps with the reporting
    // thread on purpose. The string may be empty or complete, but not half written. The loop has
    // no time limit: it ends when the start does.
    while (!Zentro::isInitialized()) {
        ZentroSettings::SetLogLevel(LogLevel::Debug);
        EXPECT_THAT(Privacy::CCPA_STRING(), AnyOf("", "1YYN"));
        RunFrames();
    }
    // Waits for the thread to finish, so that nothing still runs while the results are compared.
    mediation->Reporter.join();

    EXPECT_THAT(TakeWarnings(), ElementsAre("[ZENTRO][WARN] Zentro is already initialized or initializing!"));
    EXPECT_EQ(mediation->Key, "secret1");
    EXPECT_THAT(mediation->Ids, ElementsAre("is", "rv", "bn"));
    EXPECT_EQ(Privacy::CCPA_STRING(), "1YYN");
    // Calling value() throws if the privacy was never set, which fails the test before the line
    // below dereferences the optional.
    EXPECT_FALSE(Privacy::HAS_ATT_CONSENT() || mediation->Privacy.value().HasUserConsent);
    EXPECT_TRUE(mediation->Privacy->DoNotSell);
    EXPECT_THAT(Logged("secret"), IsEmpty());
    EXPECT_THAT(Sent("attribution"), Each(Not(HasSubstr("secret"))));
}

TEST_F(SdkStartTest, GoesOnWhenTheSocialServiceThrows) {
    struct BrokenSocial : ISocial {
        // Throws in the middle of the start. StartAds then asserts that the ads were initialized
        // all the same, and the journal must hold the attribution service's "start".
        void Initialize(std::function<void()>) override { throw std::runtime_error("no social service"); }
        bool IsInitialized() const override { return false; }
        void ActivateApp() override {}
        void SetDataProcessingOptions(const DataProcessingOptions& options) override { Options = options.Options; }
        std::vector<std::string> Options;
    };
    const auto social = std::make_shared<BrokenSocial>();
    Provide<ISocial>(social);
    StartAds();
    EXPECT_THAT(social->Options, ElementsAre("LDU"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no social service")));
    EXPECT_THAT(Sent("attribution"), Contains("start"));
}

TEST_F(SdkStartTest, StaysOffWithTwoSettingsAssets) {
    // Joins the ZentroSettings.yaml written by the fixture, so the lookup finds two assets and
    // takes neither.
    WriteContent("resources/ZentroSettings/second.yaml", "class: Karvel::ZentroSettings");
    Start();
    // Even a call by hand must not start the ads without settings. The 8 seconds reach past second
    // 7, by when they would be loaded.
    AdsManager::Initialize(AdType::All);
    RunSeconds(8);
    EXPECT_FALSE(Zentro::isInitialized() || AdsManager::IsRewardedReady());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[ZENTRO][ERROR] Found 0 or multiple ZentroSettingss")));
}

TEST_F(SdkStartTest, TheLogLevelFiltersLines) {
    for (LogLevel level : EnumValues<LogLevel>()) {
        ZentroSettings::SetLogLevel(level);
        // The level's name goes into the text, so lines logged at an earlier level are not counted
        // again.
        const std::string mark = "at " + EnumName(level);
        ZentroLogger::Error("{}", mark);
        ZentroLogger::Warn("{}", mark);
        ZentroLogger::Info("{}", mark);
        ZentroLogger::Debug("{}", mark);
        // A level's number is also how many of the four lines it lets through: 2 passes two of
        // them, and 0 passes none.
        EXPECT_THAT(Logged(mark), SizeIs(static_cast<int>(level))) << mark;
    }
    EXPECT_EQ(Logged("at Debug").back(), "[ZENTRO][DEBUG] at Debug");
    // The error line passes at each level from 1 to 4, hence four errors.
    EXPECT_THAT(TakeErrors(), SizeIs(4));
}

TEST_F(SdkStartTest, KeepsAUserIdUnlessItIsEmpty) {
    Zentro::SetUserId("player-7");
    Zentro::SetUserId("");
    EXPECT_EQ(stores::Preferences().Load<std::string>("ZentroUserId"), "player-7");
}

TEST_F(SdkStartTest, TheJournalStaysWithinItsSize) {
    // Writes over 700,000 characters in all. When the current file is full, its entries move to
    // the previous one; both must keep to the limit, and the newest entry must still be readable.
    for (int i = 0; i < 700; ++i) journal::Write("test", std::to_string(i), std::string(1000, 'x'));
    for (const char* file : {"events.jsonl", "events.previous.jsonl"})
        EXPECT_LE(std::filesystem::file_size(Folder.Path() / "data" / file), journal::kSizeLimit);
    EXPECT_THAT(Sent("test").back(), StartsWith("699 "));
}

using SplashTest = SdkTest;

TEST_F(SplashTest, ShowsTheCompanyLogoOnlyWhenTheSettingsHaveOne) {
    // Lies outside the resources folder, where the lookup finds the SDK's own settings; the splash
    // screen gets it by name through _settings.
    WriteContent("settings/branded.yaml", "{class: Karvel::ZentroSettings, companyLogo: ui/logo_corvane}");
    Start();
    for (const bool isBranded : {false, true}) {
        SCOPED_TRACE(isBranded);
        // Doubled braces come out of the formatting as single ones. The lone pair takes the
        // _settings entry, or nothing, in which case the splash screen uses the fixture's
        // settings, which have no company logo.
        const Ref<SceneObject> splash = Build(fmt::format(R"(
components:
  Canvas: {{}}
  Karvel::SplashScreen: {{{}_karvelLogoImage: ./Logo, _crossImage: ./Cross, _companyLogoImage: ./Company}}
children:
  - {{name: Logo, rect: {{pos: [-250, 80], size: [320, 300]}}, components: {{Image: {{}}}}}}
  - {{name: Cross, rect: {{}}, components: {{Image: {{}}}}}}
  - {{name: Company, rect: {{}}, components: {{Image: {{}}}}}})",
                                                          isBranded ? "_settings: settings/branded, " : ""));
        EXPECT_EQ(splash->Find("Cross")->IsActive(), isBranded);
        EXPECT_EQ(splash->Find("Company")->IsActive(), isBranded);
        EXPECT_EQ(bool(splash->Find("Company")->GetComponent<Image>()->Picture), isBranded);
        // With a company logo the first logo stays where the scene puts it, at (-250, 80); alone,
        // it is moved to the middle at (0, -150).
        EXPECT_EQ(splash->Find("Logo")->GetComponent<Rect>()->AnchoredPosition(),
                  isBranded ? Vec2(-250, 80) : Vec2(0, -150));
    }
}

}  // namespace
