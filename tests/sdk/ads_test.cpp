#include "platform/canvas.h"
#include "sdk/ads/play_on.h"
#include "sdk/sdk_test.h"

using namespace Karvel;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::EndsWith, testing::FieldsAre,
    testing::HasSubstr, testing::IsEmpty, testing::Key, testing::SizeIs;

namespace {

class AdsTest : public SdkTest {
protected:
    void WatchInterstitial() {
        ASSERT_TRUE(AdsManager::ShowInterstitial());
        WaitForTheAdToClose();
    }
    // Returns at once if no placeholder is in the scene, so call it right after a show that
    // succeeded.
    void WaitForTheAdToClose() {
        while (FindObject("AdPlaceholder")) RunFrames();
    }
};

TEST_F(AdsTest, CreatesTheTypesInTheSetOrderWithAPauseBetween) {
    // The order is set before Initialize, which is called here by hand ahead of the start. The
    // SDK's own call during StartAds then finds the work under way, which gives the one warning
    // and leaves told at 1.
    Ads().adInitializationOrder = AdInitializationOrder::Reward_Banner_Inter;
    int told = 0;
    AdsManager::OnInitialized().Add(&Owner, [&] { ++told; });
    AdsManager::Initialize(AdType::All);
    StartAds();

    EXPECT_THAT(Logged(": Create"),
                ElementsAre(EndsWith("First Ad type: CreateRewarded"), EndsWith("Second Ad Type: CreateBanner"),
                            EndsWith("Third Ad Type: CreateInterstitial")));
    // Loads are compared with the first one, not with the clock's start: the pause is one second,
    // so the second type loads at first + 1 and the third at first + 2.
    const double first = Mediation->LoadTimes[AdFormat::Rewarded].at(0);
    EXPECT_NEAR(Mediation->LoadTimes[AdFormat::Banner].at(0), first + 1, 0.05);
    EXPECT_NEAR(Mediation->LoadTimes[AdFormat::Interstitial].at(0), first + 2, 0.05);
    EXPECT_EQ(told, 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("AdsManager is already initializing")));
    EXPECT_THAT(Mediation->Extras, IsEmpty());
}

TEST_F(AdsTest, ATypeThatIsLeftOutOrDisabledEarlyIsNeverCreatedAndCostsNoPause) {
    AdsManager::DisableBanner();
    AdsManager::Initialize(AdType::Banner | AdType::Rewarded);
    Start();
    // Being ready by 2.3 leaves no room for a one-second pause spent on the disabled banner or on
    // the interstitial missing from the mask.
    RunTo(2.3);
    EXPECT_TRUE(AdsManager::IsRewardedReady());
    RunTo(7);
    EXPECT_THAT(Mediation->LoadTimes, ElementsAre(Key(AdFormat::Rewarded)));
    EXPECT_FALSE(AdsManager::ShowInterstitial() || AdsManager::IsBannerReady());
}

TEST_F(AdsTest, OnlyTypesWithASlotAreBidForAndOnlyAtTheirFirstLoad) {
    Ads().AOS_APS_AppID = "app";
    // The interstitial gets no slot, so it must be absent from Extras, and HasAPSKey for the full
    // mask must be false.
    Ads().AOS_APS_RV_SlotID = Ads().AOS_APS_BN_SlotID = "slot";
    Start();
    RunTo(2.5);
    // By now the banner's bid has been answered, so this turns just the rewarded bid into an
    // error. It does not touch the Mediation member, whose rewarded ad still loads and shows.
    Seam<LocalAdMediation>().SetBehaviour(AdBehaviour::NotLoaded);
    RunTo(7);
    EXPECT_TRUE(AdsManager::ShowRewarded([] {}));
    // Leaves time for the ad to close and the next one to load; that second load must add no third
    // entry to Extras.
    RunSeconds(5);
    EXPECT_THAT(Mediation->Extras, ElementsAre("bn amazon_ad_response", "rv amazon_ad_error"));
    EXPECT_FALSE(Ads().HasAPSKey(AdType::All));
}

TEST_F(AdsTest, InterstitialsKeepTheirDistanceFromTheStartEachOtherAndRewardedAds) {
    StartAds();
    EXPECT_TRUE(AdsManager::IsInterstitialReady());
    EXPECT_FALSE(AdsManager::ShowInterstitial());
    EXPECT_THAT(Logged("too frequently"), SizeIs(1));

    RunTo(30.1);
    // A show that fails is still accepted, but it must not restart the 30-second distance: one
    // second later the next interstitial is allowed.
    Mediation->SetBehaviour(AdBehaviour::FailsToShow);
    EXPECT_TRUE(AdsManager::ShowInterstitial());
    RunSeconds(1);
    Mediation->SetBehaviour(AdBehaviour::Ready);
    WatchInterstitial();

    RunSeconds(25);
    // The distance counts from the closing of the ad, so 25 of the 30 seconds are gone and 5
    // remain.
    EXPECT_NEAR(AdsManager::GetTimeUntilNextInterstitial(), 5, 0.05);
    EXPECT_FALSE(AdsManager::ShowInterstitial());
    AdsManager::ShowRewarded([] {});
    WaitForTheAdToClose();
    // The rewarded ad has restarted the distance: 29.9 seconds after its closing is too early,
    // 30.1 is enough.
    RunSeconds(29.9);
    EXPECT_FALSE(AdsManager::ShowInterstitial());
    RunSeconds(0.2);
    EXPECT_TRUE(AdsManager::ShowInterstitial());
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverLaterUntilOneSucceeds) {
    Mediation->SetBehaviour(AdBehaviour::NotLoaded);
    StartAds();
    // The waits 25 + 50 + 75 + 75 put load 4 about 225 seconds after load 0, before 240. The next
    // retry would be due near 300, so load 5 comes from the show below and not from the timer.
    RunTo(240);
    Mediation->SetBehaviour(AdBehaviour::Ready);
    AdsManager::ShowRewarded([] {});
    Mediation->SetBehaviour(AdBehaviour::NotLoaded);
    RunTo(280);

    const std::vector<double>& times = Mediation->LoadTimes[AdFormat::Rewarded];
    ASSERT_THAT(times, SizeIs(7));
    // Each pair is a load's index and its wait since the one before. The wait grows by 25 up to
    // 75; load 5 is left out because the show set its moment, and the 25 before load 6 proves that
    // the growth began anew.
    for (const auto& [load, wait] : {std::pair(1, 25), {2, 50}, {3, 75}, {4, 75}, {6, 25}})
        EXPECT_NEAR(times[load] - times[load - 1], wait, 1) << load;
}

TEST_F(AdsTest, ARewardIsPaidOnceAndOnlyWhenEarned) {
    StartAds();
    int paid = 0, ended = 0, loaded = 0;
    AdsManager::OnAfterRewarded().Add(&Owner, [&] { ++ended; });
    // Subscribed after the first ad has loaded, so loaded counts just the reloads: one after the
    // failed show and one after the early closing.
    AdsManager::OnRewardedAdLoaded().Add(&Owner, [&] { ++loaded; });
    EXPECT_FALSE(AdsManager::ShowRewarded(nullptr));

    for (AdBehaviour behaviour : {AdBehaviour::FailsToShow, AdBehaviour::ClosedEarly}) {
        Mediation->SetBehaviour(behaviour);
        EXPECT_TRUE(AdsManager::ShowRewarded([&] { ++paid; }));
        RunSeconds(5);
    }
    EXPECT_THAT(std::tuple(paid, ended, loaded), FieldsAre(0, 2, 2));

    // Some networks report the reward after the ad has closed.
    for (int i = 0; i < 2; ++i) Mediation->Events(AdFormat::Rewarded).RewardReceived.Invoke({});
    // The callback of the show that was closed early is still waiting here. The first late report
    // pays it and uses it up, so the second pays nothing.
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, ThePlaceholderHoldsTheGameAndGivesItsSpeedBack) {
    StartAds();
    clocks::SetTimeScale(2);
    // The speed must be restored before the reward is paid, since game code run by the callback
    // may read it.
    AdsManager::ShowRewarded([] { EXPECT_EQ(clocks::TimeScale(), 2); });
    const double before = clocks::Time();
    WaitForTheAdToClose();
    EXPECT_EQ(clocks::Time(), before);
    EXPECT_EQ(clocks::TimeScale(), 2);
}

TEST_F(AdsTest, TheBannerRemembersAnEarlyWishAndGoesWhenDisabled) {
    // No banner exists yet, so the wish has to be kept until the banner is created: it then loads
    // but stays hidden.
    AdsManager::HideBanner();
    StartAds();
    EXPECT_TRUE(AdsManager::IsBannerReady());
    EXPECT_FALSE(AdsManager::IsBannerDisplayed() || FindObject("AdBanner"));
    AdsManager::ShowBanner();
    EXPECT_TRUE(AdsManager::IsBannerDisplayed() && FindObject("AdBanner"));

    AdsManager::DisableAdType(AdType::Banner | AdType::Interstitial);
    // Showing a disabled banner must not bring it back.
    AdsManager::ShowBanner();
    EXPECT_FALSE(FindObject("AdBanner") || AdsManager::IsInterstitialReady() ||
                 AdsManager::IsAdTypeActive(AdType::Banner));
    EXPECT_TRUE(AdsManager::IsRewardedReady());
}

TEST_F(AdsTest, ATypeCanBeDisabledFromItsOwnEvent) {
    Ads().interstitialInterval = 0;
    StartAds();
    // Closing an interstitial normally leads to another load. Disabling the type from inside the
    // event must stop that, so the load from the start remains the single one.
    AdsManager::OnAfterInterstitial().Add(&Owner, [] { AdsManager::DisableInterstitial(); });
    WatchInterstitial();
    RunSeconds(2);
    EXPECT_THAT(Mediation->LoadTimes[AdFormat::Interstitial], SizeIs(1));
}

TEST_F(AdsTest, TheAudioLogoFollowsEveryOtherInterstitialAndTriesAgainAfterAMiss) {
    Ads().AOS_PlayOnApiKey = "key";
    Ads().interstitialInterval = 0;
    StartAds();
    EXPECT_FALSE(AdsManager::ShowPlayOn());

    std::string played;
    for (int closing = 1; closing <= 5; ++closing) {
        // The first logo is due at closing 1 but is not loaded, so it is tried again at closing 2.
        // Then 3 is passed over, 4 plays and 5 is passed over, which gives "-x-x-" and two revenue
        // events.
        Seam<LocalAdMediation>().SetBehaviour(closing == 1 ? AdBehaviour::NotLoaded : AdBehaviour::Ready);
        WatchInterstitial();
        played += FindObject("AudioLogo") ? 'x' : '-';
        RunSeconds(5);
    }
    EXPECT_EQ(played, "-x-x-");
    EXPECT_THAT(Sent("attribution"),
                Contains(AllOf(HasSubstr(R"("platform":"odeeo")"), HasSubstr(R"("revenue":0.0025)"))).Times(2));
}

/// When the anchor's first frame comes: before the audio logo exists, while its service starts, or after that.
class AnchorTest : public AdsTest, public testing::WithParamInterface<const char*> {};

TEST_P(AnchorTest, PinsTheAudioLogoToItsRectangleHoweverEarlyItComes) {
    Ads().AOS_PlayOnApiKey = "key";
    Ads().showPlayOnAfterInterstitial = false;
    screen::SetDeviceSize(1080, 2340);
    Start();
    // The value "early" matches neither condition, so the anchor is built straight after Start,
    // before any frame has run.
    const std::string moment = GetParam();
    if (moment == "starting") RunFramesUntil([&] { return !Logged("Creating PlayOn").empty(); });
    if (moment == "started") RunTo(7);
    const Ref<SceneObject> canvas = Build(R"(
components: {Canvas: {}, CanvasScaler: {}}
children: [{name: Spot, rect: {pos: [100, 50], size: [200, 200]}, components: {Karvel::PlayOnAnchor: {}}}])");
    RunTo(7);
    EXPECT_TRUE(AdsManager::ShowPlayOn());
    RunFrames(3);
    // The anchor removes itself once it has handed over its rectangle; the tile has to keep the
    // same area without it.
    EXPECT_FALSE(FindComponent<PlayOnAnchor>());
    EXPECT_EQ(FindObject("Tile")->GetComponent<Rect>()->WorldArea(),
              canvas->Child(0).GetComponent<Rect>()->WorldArea());

    AdsManager::HidePlayOn();
    RunFrames();
    EXPECT_FALSE(FindObject("AudioLogo"));
}

INSTANTIATE_TEST_SUITE_P(Moment, AnchorTest, testing::Values("early", "starting", "started"),
                         [](const auto& moment) { return std::string(moment.param); });

TEST_F(AdsTest, InGameAdsCanBeStartedByHandOnce) {
    Ads().AOS_AdvertyApiKey = "key";
    Ads().initializeAdvertyOnAwake = false;
    StartAds();
    // With the automatic start turned off, a whole start must send nothing, so the one entry
    // checked below comes from the call by hand.
    EXPECT_THAT(Sent("in_game_ads"), IsEmpty());
    EXPECT_TRUE(AdsManager::InitializeAdverty(nullptr));
    EXPECT_FALSE(AdsManager::InitializeAdverty(nullptr));
    EXPECT_THAT(Sent("in_game_ads"), ElementsAre(AllOf(HasSubstr(R"("restricted":true)"), HasSubstr("1YYN"))));
}

}  // namespace
