/*
 * Plays the game against placeholder ads and checks when each kind shows, what the caller is told
 * and what is reported. Scripts set how the ads behave and let time pass, while the tests call the
 * advertisement service directly or fire the game's signals; the results are read from the scene,
 * the saved values and the journals in the data folder. Settings and options are put in place
 * before the game starts, so tests that need several starts change them between Restart and the
 * next use of the game.
 */
#include "framework/facades/advertisement.h"

#include "common/signals/level_signals.h"
#include "driver/targets.h"
#include "framework/facades/analytics.h"
#include "framework/levels/level_manager.h"
#include "framework/save/currency_manager.h"
#include "framework/skip_its/skip_its_manager.h"
#include "live/rewards/reward.h"
#include "platform/canvas.h"
#include "platform/canvas/inspection.h"
#include "platform/content.h"
#include "platform/screen.h"
#include "sdk/ads/play_on.h"
#include "support/game_test.h"
#include "support/journal.h"

using namespace Corvane;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsSupersetOf;

namespace {

class AdvertisementTest : public GameTest {
protected:
    AdvertisementTest() {
        WriteContent("settings/sdk_settings.yaml",
                     "{IsUpgradeButtonRewardedActive: true, InterstitialStartLevel: 3, InterstitialInterval: 2}");
    }

    IAdvertisement& Ads() { return *Resolve<IAdvertisement>(); }
    std::vector<std::string> Sent() { return JournalOf(Options.App.DataFolder, "game_analytics"); }

    /// The SDK's own start creates every ad while the splash screen still shows.
    void LetTheSdkStartFirst() {
        WriteContent("resources/ZentroSettings.yaml", R"(
class: Karvel::ZentroSettings
initializationDelay: 0
adSettings: {adInitializationDelay: 0, AOS_IS_AdUnitID: is, AOS_RV_AdUnitID: rv, AOS_BN_AdUnitID: bn})");
    }

    // Collects every call of the callback, so a second answer would show. The callback writes to a
    // local list, so the wait has to outlast the ad.
    std::vector<RewardedState> AskForReward() {
        std::vector<RewardedState> results;
        Ads().ShowRewarded([&](RewardedState state) { results.push_back(state); }, "test", "unit");
        Run("wait 4");
        return results;
    }
};

TEST_F(AdvertisementTest, TheAppOpensThroughSplashAndLoadingOntoABanner) {
    std::vector<std::string> scenesSeen;
    // The condition also keeps the record: it notes a scene only when the name differs from the
    // last one noted, so a scene that came back would be listed again.
    Game().WaitUntil(
        [&] {
            if (scenesSeen.empty() || scenesSeen.back() != scenes::CurrentName())
                scenesSeen.push_back(scenes::CurrentName());
            return targets::Shows("StartPanel");
        },
        5);
    EXPECT_THAT(scenesSeen, ElementsAre("splash", "loading", "game"));
    Run("until \"Banner placeholder\" 1");
    EXPECT_TRUE(Ads().IsRewardedReady());
}

TEST_F(AdvertisementTest, WithoutSdkSettingsTheGamePlaysOnWithNoAds) {
    WriteContent("resources/ZentroSettings.yaml", "{}");
    Options.AllowsErrors = true;
    Run("menu");
    // The caller must get an answer even with no ads at all, or it would wait for ever.
    EXPECT_THAT(AskForReward(), ElementsAre(RewardedState::None));
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Found 0 or multiple")));
}

TEST_F(AdvertisementTest, InterstitialsComeByLevelAndByTimeAndAlwaysComplete) {
    Run("menu");
    std::string due;
    for (int level = 1; level <= 5; ++level) {
        Resolve<LevelManager>()->LoadLevel(level);
        due += Ads().IsInterstitialReady() ? 'x' : '-';
    }
    // Starting at level 3 with an interval of 2, levels 3 and 5 are due.
    EXPECT_EQ(due, "--x-x");

    int completions = 0;
    // Level 5 is due, but too little time has passed. The completion must come within the call, as
    // the next line lets no time go by.
    Ads().ShowInterstitial([&] { ++completions; }, "too_early");
    EXPECT_EQ(completions, 1);

    // After the wait time no longer stands in the way, so this one reaches the ad and fails; it
    // must complete all the same.
    Run("wait 30\nads fail");
    Ads().ShowInterstitial([&] { ++completions; }, "failing");
    Run("wait 1\nads ready");
    EXPECT_EQ(completions, 2);

    Ads().ShowInterstitial([&] { ++completions; }, "shown");
    Run("until \"Ad placeholder\" 1");
    // Still 2, because the completion has to wait until the ad on show is over.
    EXPECT_EQ(completions, 2);
    Run("wait 3");
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Sent().back(), R"(ad {"kind":"Interstitial","location":"shown"})");
}

TEST_F(AdvertisementTest, APlayedLevelIsReportedAndEndsInAnInterstitial) {
    Run("put EndlessLevel 3\nmenu\nwait 30\nplay 1 straight");
    EXPECT_THAT(Sent(), IsSupersetOf({R"(progression {"kind":"Started","environment":"Level","stage":"Level_3"})",
                                      R"(progression {"kind":"Completed","environment":"Level","stage":"Level_3"})",
                                      R"(ad {"kind":"Interstitial","location":"level_completed"})"}));
    // Exactly once, so that the same ad isn't counted double.
    EXPECT_THAT(JournalOf(Options.App.DataFolder, "analytics"), Contains(HasSubstr("INTER")).Times(1));
    EXPECT_EQ(Saved("EndlessLevel").AsInt(), 4);
}

TEST_F(AdvertisementTest, AFailedLevelShowsAnInterstitial) {
    Run("put EndlessLevel 3\nmenu\nwait 30");
    Resolve<SignalBus>()->Fire<OnLevelFailedSignal>();
    // No time passes after the signal, so the ad has to be up at once.
    EXPECT_TRUE(FindObject("AdPlaceholder"));
    EXPECT_THAT(Sent(), IsSupersetOf({HasSubstr("Failed"), HasSubstr("level_failed")}));
}

TEST_F(AdvertisementTest, ARewardedUpgradePaysOnceAndOnlyForAWatchedAd) {
    Run("menu");
    const std::string before = ToJson(Saved("FireRateLevel"));
    // An ad that fails, one that is closed and one that is skipped must all leave the level as it
    // was. The last script also leaves the ads ready, which the paid tap below relies on.
    for (const char* script : {"ads fail\ntap \"Fire Rate\"", "ads closed\ntap \"Fire Rate\"",
                               "ads ready\ntap \"Fire Rate\"\nwait 1\ntap SkipAd"}) {
        Run(std::string(script) + "\nwait 4");
        EXPECT_EQ(ToJson(Saved("FireRateLevel")), before) << script;
    }
    Run("tap \"Fire Rate\"\nwait 5");
    EXPECT_EQ(Saved("FireRateLevel").AsInt(), 2);
    // One entry after four taps: the three unpaid ones must not be reported.
    EXPECT_THAT(Sent(), Contains(HasSubstr("upgrade_button")).Times(1));
}

TEST_F(AdvertisementTest, ASkipItStandsInForAnAdEvenWhenThereIsNone) {
    Run("put CurrencySkipIts 1\nads none\nmenu");
    const std::vector<std::string> before = Sent();
    // The one skip-it pays for the first request. The second finds neither a skip-it nor an ad.
    EXPECT_THAT(AskForReward(), ElementsAre(RewardedState::OnSuccess));
    EXPECT_THAT(AskForReward(), ElementsAre(RewardedState::None));
    EXPECT_EQ(Saved("CurrencySkipIts").AsInt(), 0);
    // A spent skip-it is not an ad, so nothing may be journalled for it.
    EXPECT_EQ(Sent(), before);

    Run("ads ready");
    EXPECT_THAT(AskForReward(), ElementsAre(RewardedState::OnSuccess));
    EXPECT_EQ(Sent().back(), R"(ad {"kind":"Reward","location":"test","id":"unit"})");
}

TEST_F(AdvertisementTest, SkipItViewsFollowTheTotal) {
    Run("menu");
    const auto counter = Instantiate(LoadTemplate("ui/skip_its/counter"))->GetComponentInChildren<Label>();
    const Ref<SceneObject> button = Instantiate(LoadTemplate("ui/skip_its/button_rewarded"));
    const auto text = button->GetComponentInChildren<Label>();
    const auto icon = button->Find("Icon")->GetComponent<Image>();
    // Taken while the total is still zero, to compare with once everything has been spent.
    const Sprite adIcon = icon->Picture;
    SkipItsManager& skipIts = *Resolve<SkipItsManager>();

    RewardAmount{RewardType::SkipIts, 12500}.Grant(*Resolve<CurrencyManager>(), skipIts);
    // One more than there is, so the spending must be refused as a whole and the counter stay at
    // 12.5K.
    skipIts.Spend(12501);
    EXPECT_EQ(counter->Text() + " " + text->Text(), "12.5K USE");
    EXPECT_TRUE(icon->Picture == Resolve<RewardResourcesSettings>()->GetRewardResources(RewardType::SkipIts)->icon);

    skipIts.Spend(12500);
    // The button's text has to be empty at zero, since the joined texts are just the counter's
    // "0".
    EXPECT_EQ(counter->Text() + text->Text(), "0");
    EXPECT_TRUE(icon->Picture == adIcon);
}

TEST_F(AdvertisementTest, AnAdFreePlayerSeesOnlyRewardedAdsWhicheverStartsFirst) {
    Run("put EndlessLevel 3\nmenu\nuntil \"Banner placeholder\"");
    Ads().ActivateNoAds();
    // The first round goes on in the running game, the second starts at the loading scene and the
    // third at the splash scene with the SDK ahead. The purchase is made only once, so the later
    // rounds show that it was saved.
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        // Waits the whole time for a banner that must not come; one left over from before the
        // purchase would fail at once.
        EXPECT_FALSE(Game().WaitUntil([] { return bool(FindObject("AdBanner")); }, 5));
        Ads().ShowBanner();
        bool isComplete = false;
        Ads().ShowInterstitial([&] { isComplete = true; }, "test");
        EXPECT_TRUE(isComplete && Ads().HasNoAds() && Ads().IsRewardedReady());
        EXPECT_FALSE(Ads().IsInterstitialReady() || FindObject("AdBanner"));

        Restart();
        if (start == 0) Options.Scene = "loading";
        if (start == 1) {
            Options.Scene = "splash";
            LetTheSdkStartFirst();
        }
    }
}

TEST_F(AdvertisementTest, TheServiceKnowsOfAdsThatWereReadyBeforeIt) {
    LetTheSdkStartFirst();
    Run("menu\nuntil \"Banner placeholder\"");
    // Hiding works only if the service knows of the banner that the SDK had ready before it.
    // Starting a level must then bring it back.
    Ads().HideBanner();
    EXPECT_FALSE(FindObject("AdBanner"));
    Run("tap StartPanel\nuntil \"Banner placeholder\" 1");
}

TEST_F(AdvertisementTest, CustomEventsCarryTextsUnderDistinctKeys) {
    Run("menu");
    Resolve<IAnalytics>()->LogEvent("step", {{"number", 3}, {"prize", "rope"}});
    // A repeated key is refused before anything is written: the event before it is still the
    // journal's last.
    EXPECT_THROW(Resolve<IAnalytics>()->LogEvent("twice", {{"a", 1}, {"a", 2}}), std::invalid_argument);
    EXPECT_EQ(Sent().back(), R"(step {"number":"3","prize":"rope"})");
}

TEST_F(AdvertisementTest, TheSdksTestSceneWorksItsButtons) {
    Options.Scene = "sdk_test";
    // Each tap is preceded by a wait for what it needs on screen, so the order of the steps
    // matters.
    Run(R"(tap InitializeAds
           until "Ads Manager Initialized"
           tap ClearStage
           until "Show Rewarded"
           tap ShowRewarded
           until Cover 1
           until "Show Interstitial" 40
           tap ShowInterstitial
           until "Audio ad" 3
           tap LinkLogo
           tap DisableRewarded
           until "Loading Rewarded.." 1)");
    EXPECT_THAT(JournalOf(Options.App.DataFolder, "analytics"), Contains(R"(Clear {"Stage":"Stage 001"})"));
}

TEST_F(AdvertisementTest, TheAudioLogoAfterAnInterstitialPlaysOnItsSpotInsideTheSafeArea) {
    Game();
    // Only 0.94 of the height counts as safe, so a logo placed without regard to it could stick
    // out.
    screen::SetSafeShare({{0, 0}, {1, 0.94f}});
    Run("put EndlessLevel 3\nmenu\nwait 30");
    EXPECT_FALSE(FindComponent<Karvel::PlayOnAnchor>(Include::Inactive)) << "it has pinned the logo";
    Resolve<SignalBus>()->Fire<OnLevelFailedSignal>();
    Run("until \"Audio ad\" 4");

    const Area spot = canvas::ScreenArea(*FindObject("AudioLogoSpot"));
    const Area logo = canvas::ScreenArea(FindObject("AudioLogo")->Child(0));
    // Distances can't be negative, so a sum near zero means that both corners match.
    EXPECT_NEAR(glm::distance(logo.Min, spot.Min) + glm::distance(logo.Max, spot.Max), 0, 0.01f);
    EXPECT_TRUE(screen::SafeArea().Contains(logo.Min) && screen::SafeArea().Contains(logo.Max));
}

TEST_F(AdvertisementTest, ABannerThatFailsToLoadShowsOnceAdsFillUnlessItWasHiddenMeanwhile) {
    Options.Scene = "sdk_test";
    for (const bool isHidden : {false, true}) {
        SCOPED_TRACE(isHidden ? "hidden" : "left alone");
        Run(R"(ads none
               tap InitializeAds
               until "Ads Manager Initialized"
               wait 2)");
        // Hidden after the load has failed but before ads fill, so the later fill must not bring
        // the banner up.
        if (isHidden) Run("tap HideBanner\nwait 2");
        Run("ads ready\nwait 2");
        // Exactly one when left alone, which also rules out a second banner from the new attempt.
        EXPECT_EQ(std::ranges::count(Labels(), "Banner placeholder"), isHidden ? 0 : 1);
        Restart();
    }
}

}  // namespace
