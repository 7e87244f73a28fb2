/*
 * Plays the battle pass through the real menu: keys come in after levels, covered steps are
 * claimed, and their rewards show up in the money, the ropes, the stats and the timers. The
 * content is written before the game first opens its menu, because a test brings its own ladder of
 * steps. Restarts and moves of the clock then check what the save keeps. Two units of time meet
 * here: the script's "clock" moves by hours and its moves add up, while the length of a boost is
 * given in minutes.
 */
#include <fmt/format.h>

#include <fstream>

#include "common/signals/level_signals.h"
#include "common/signals/reward_signals.h"
#include "framework/levels/level_manager.h"
#include "framework/save/currency_manager.h"
#include "game/run_test.h"
#include "live/battle_pass/battle_pass_button.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "live/battle_pass/battle_pass_reward_cooldown.h"
#include "platform/canvas.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

namespace {

class BattlePass : public RunTest {
protected:
    // Both texts are pasted behind "Type: " in a YAML map, so "Speed, Value: 5" adds a second
    // entry to that map, and a tooltip can follow in the same way.
    struct Step {
        std::string Free, Paid;
    };

    /// Each step costs ten keys; a reward is written as "Speed, Value: 5".
    void OpenMenuWith(int keys, const std::vector<Step>& steps) {
        std::string yaml = "Steps:\n";
        for (const Step& step : steps)
            yaml +=
                fmt::format("  - {{RequiredKey: 10, Free: {{Type: {}}}, Paid: {{Type: {}}}}}\n", step.Free, step.Paid);
        yaml += "ItemResources:\n";
        // Every type gets a format that begins with its own name, such as "Money {0}". A reward of
        // 70 is then labelled "Money 70", which is what the tests tap.
        for (const BattlePassItemType type : EnumValues<BattlePassItemType>())
            yaml += fmt::format("  - {{Type: {0}, Icon: ui/star, Format: \"{0} {{0}}\"}}\n", EnumName(type));
        WriteContent("settings/battle_pass.yaml", yaml);
        Run(fmt::format("put EndlessLevel 2\nput BattlePassTotalKeyCount {}", keys));
        OpenMenu();
    }

    void OpenPass() { Run("tap BattlePassButton\nwait 0.5"); }
    void ClosePass() { Run("tap Close\nwait 0.6"); }
    void Claim(int steps = 1) {
        // The wait lets one claim finish before the next tap looks for a button with the same
        // label.
        for (int i = 0; i < steps; ++i) Run("tap CLAIM\nwait 0.5");
    }
    // Starts the app again on the same save, so whatever is seen afterwards has come through it.
    void Reopen() {
        Restart();
        OpenMenu();
    }

    std::string Events() {
        std::ifstream file(Options.App.DataFolder / "events.jsonl");
        return {std::istreambuf_iterator<char>(file), {}};
    }
    int Keys() { return Resolve<BattlePassManager>()->GetBattlePassKeyCount(); }

    /// The shown boosts, as "Speed 00:04": without the seconds.
    std::vector<std::string> Timers() {
        std::vector<std::string> timers;
        for (const auto& view : FindComponents<BattlePassRewardCooldownView>()) {
            const std::string clock = view->Object().Find("Text")->GetComponent<Label>()->Text();
            // Cuts off the last colon and what follows: 00:07:59 becomes 00:07. A boost of 8
            // minutes thus shows as 00:07 as soon as a second has passed.
            timers.push_back(EnumName(view->Type) + " " + clock.substr(0, clock.rfind(':')));
        }
        return timers;
    }
};

}  // namespace

TEST_F(BattlePass, KeysFlyInAfterALevelAndSurviveAQuitOnTheWay) {
    OpenMenuWith(1, {{"Money", "Money"}});
    StartRun();
    NextLevel();
    Run("until 11/10 5");
    EXPECT_TRUE(FindObject("BattlePassButton")->Find("Badge")->IsActive());

    Fire<OnLevelCompletedSignal>();
    Run("put EndlessLevel 2");  // clear of the first offer popup, which the keys would wait for
    // The app quits before the ten keys of the completed level have flown in, so they are still
    // pending in the save.
    Reopen();
    Run("wait 3");
    EXPECT_EQ(Keys(), 11) << "the first level of an app run has no flight";
    StartRun();
    NextLevel();
    // The 11 keys that had arrived, the 10 left over from before the restart and the 10 of this
    // level make 31.
    Run("until 31/10 5");
    EXPECT_EQ(Saved("BattlePassPendingKeyCount").AsInt(), 0);
}

TEST_F(BattlePass, ATapPaysBothRewardsOfACoveredStepOnce) {
    // 12 keys pay for the first step, which costs 10, and leave 2 of 10 for the second. A tap on
    // "Money 5" therefore pays nothing and shows its tooltip.
    OpenMenuWith(12, {{"Money, Value: 70", "Rope, Value: 2"}, {"Money, Value: 5, TooltipMessage: Later", "NoAds"}});
    const float money = Money();
    OpenPass();
    // The first tap on either reward claims both, so the two taps after it must not pay again.
    Run("tap \"Rope 2\"\ntap \"Rope 2\"\ntap \"Money 70\"\nwait 0.5\ntap \"Money 5\"\nwait 0.3");
    EXPECT_THAT(Labels(), IsSupersetOf({"2/10", "Later"}));
    EXPECT_EQ(Money(), money + 70);
    EXPECT_EQ(Saved("BattlePassProgressStepIndex").AsInt(), 1);

    Run("wait 4");
    EXPECT_THAT(Labels(), Not(Contains("Later")));
    // The one rope from the start and the two of the reward.
    EXPECT_EQ(SavedRopeLevels().size(), 3u);
}

TEST_F(BattlePass, PaysSkipItsAndTakesTheBannerAway) {
    OpenMenuWith(10, {{"SkipIts, Value: 3", "NoAds"}});
    Run("until AdBanner");
    OpenPass();
    Claim();
    ClosePass();
    EXPECT_EQ(Saved("CurrencySkipIts").AsInt(), 3);
    // The script is expected to fail: it waits a second for a banner that must not come back.
    EXPECT_NE(Failure("until AdBanner 1"), "");
    EXPECT_THAT(Timers(), IsEmpty());
}

TEST_F(BattlePass, TheLastStepIsClaimedOnceASeasonWhateverRestartsComeBetween) {
    // 50 keys less two steps of 10 leave the 30 that the label shows at the end as 30/10.
    OpenMenuWith(50, {{"Money", "Money"}, {"Money", "Money"}});
    OpenPass();
    EXPECT_THAT(Labels(), Contains("30d 0h"));
    Claim();
    Reopen();
    OpenPass();
    Claim();
    Reopen();
    // The season lasts 720 hours, so 718.9 leave 1.1, shown as 0d 1h.
    Run("clock 718.9");
    OpenPass();
    EXPECT_THAT(Labels(), IsSupersetOf({"0d 1h", "30/10"}));
    EXPECT_THAT(Labels(), Not(Contains("CLAIM")));

    ClosePass();
    // 719.1 hours have now passed. Less than a whole hour is left, and the next season is expected
    // to have begun, with its steps open to claim again.
    Run("clock 0.2\nmenu");
    OpenPass();
    EXPECT_THAT(Labels(), IsSupersetOf({"30d 0h", "CLAIM"}));
}

TEST_F(BattlePass, BoostsOutlastTheResetsOfEachLevelAndARestartUntilTheirTimeIsUp) {
    OpenMenuWith(20,
                 {{"TripleShoot, Value: 30", "Range, Value: 30"}, {"DoubleShoot, Value: 30", "x2Income, Value: 30"}});
    const float range = Stats()->GetRange();
    const float income = Stats()->GetIncome();
    const auto expectBoosted = [&](bool isBoosted) {
        Run("wait 0.1");
        // The double shot is claimed after the triple one and runs beside it, yet the triple shot
        // has to win.
        EXPECT_EQ(Character()->GetShootType(), isBoosted ? game::EShootType::TRIPLE : game::EShootType::SINGLE);
        EXPECT_FLOAT_EQ(Stats()->GetRange(), range + (isBoosted ? Tuning()->RewardOffers.RewardRange : 0));
        EXPECT_FLOAT_EQ(Stats()->GetIncome(), income * (isBoosted ? 2 : 1));
    };
    OpenPass();
    Claim(2);
    ClosePass();
    expectBoosted(true);
    StartRun();
    NextLevel();
    expectBoosted(true);
    Reopen();
    expectBoosted(true);

    // Far beyond the 30 minutes of the boosts; the next level then has to start without them.
    Run("clock 720");
    StartRun();
    NextLevel();
    Run("wait 1");
    expectBoosted(false);
    EXPECT_THAT(Timers(), IsEmpty());
}

TEST_F(BattlePass, ASecondClaimOfARunningBoostLengthensItAndAddsItsBonusOnce) {
    OpenMenuWith(30, {{"Speed, Value: 3", "Range, Value: 3"},
                      {"Speed, Value: 5", "Range, Value: 5"},
                      {"Speed, Value: 1", "Range, Value: 1"}});
    const float fireRate = Stats()->GetFireRate();
    const float range = Stats()->GetRange();
    // The bonus is measured against the values from before the first claim, so a second helping of
    // it would show.
    const auto expectBoostedOnce = [&] {
        EXPECT_FLOAT_EQ(Stats()->GetFireRate(), fireRate + Tuning()->RewardOffers.RewardSpeed);
        EXPECT_FLOAT_EQ(Stats()->GetRange(), range + Tuning()->RewardOffers.RewardRange);
    };
    OpenPass();
    Claim(2);
    ClosePass();
    expectBoostedOnce();
    // 3 and 5 minutes add up to 8, of which a few seconds are gone.
    EXPECT_THAT(Timers(), UnorderedElementsAre("Speed 00:07", "Range 00:07"));

    StartRun();
    NextLevel();
    Run("wait 0.1");
    expectBoostedOnce();

    // Run out while the menu shows, they still hold for this level; claimed afresh, they add nothing more to it.
    Run("clock 0.2\nmenu");
    OpenPass();
    Claim();
    ClosePass();
    expectBoostedOnce();
}

// The old entry must neither show a timer nor stay in the save: it is gone once the next level has
// started.
TEST_F(BattlePass, RewardsForGoodKeepNoTimer) {
    // An entry that an earlier version saved for a rope.
    Run(R"(put RewardTimeList [{"startTime": "2026-03-01T09:00:00", "endTime": "2026-03-01T10:00:00", )"
        R"("item": {"Type": 10, "Value": 60, "TooltipMessage": ""}}])");
    OpenMenuWith(10, {{"Rope, Value: 1", "None"}});
    EXPECT_THAT(Timers(), IsEmpty());
    OpenPass();
    Claim();
    ClosePass();
    EXPECT_EQ(SavedRopeLevels().size(), 2u);
    EXPECT_THAT(Timers(), IsEmpty());
    StartRun();
    NextLevel();
    EXPECT_EQ(ToJson(Saved("RewardTimeList")), "[]");
}

TEST_F(BattlePass, BoostsOutlastAClockSetBackAndRunToTheirOwnEndsWhenItComesBack) {
    OpenMenuWith(10, {{"Speed, Value: 3", "Range, Value: 5"}});
    const float fireRate = Stats()->GetFireRate() + Tuning()->RewardOffers.RewardSpeed;
    const float range = Stats()->GetRange() + Tuning()->RewardOffers.RewardRange;
    OpenPass();
    Claim();
    ClosePass();
    // The ends as they were saved at the claim; setting the clock back and forth must leave this
    // text as it is.
    const std::string claimed = ToJson(Saved("RewardTimeList"));

    // Two hours back, the ends lie over two hours ahead, but the timers may show no more than the
    // 3 and 5 minutes that were claimed.
    Run("clock -2");
    StartRun();
    NextLevel();
    Run("wait 1");
    EXPECT_THAT(Timers(), UnorderedElementsAre("Speed 00:02", "Range 00:04")) << "no more than their whole lengths";
    EXPECT_FLOAT_EQ(Stats()->GetFireRate(), fireRate);
    EXPECT_FLOAT_EQ(Stats()->GetRange(), range);
    // 190 seconds use up the 3 minutes of Speed, which starts over, and leave Range under 2 of its
    // 5.
    Run("wait 190");
    EXPECT_THAT(Timers(), UnorderedElementsAre("Speed 00:02", "Range 00:01")) << "a countdown that ran out starts over";

    // The clock is now 0.01 hours, or 36 seconds, behind. Some 195 seconds of play less these 36
    // make about 160 since the claim, which leaves Speed about 20 seconds and Range a little over
    // 2 minutes.
    Run("clock 1.99");
    StartRun();
    NextLevel();
    EXPECT_EQ(ToJson(Saved("RewardTimeList")), claimed);
    EXPECT_THAT(Timers(), UnorderedElementsAre("Speed 00:00", "Range 00:02")) << "each from its own end";
    EXPECT_FLOAT_EQ(Stats()->GetFireRate(), fireRate);

    // The last 36 seconds bring the clock back to true time. More than 3 minutes have then passed
    // since the claim, so Speed is over while Range still runs.
    Run("clock 0.01");
    StartRun();
    NextLevel();
    Run("wait 1");
    EXPECT_THAT(Timers(), ElementsAre("Range 00:01"));
    EXPECT_LT(Stats()->GetFireRate(), fireRate);
    EXPECT_FLOAT_EQ(Stats()->GetRange(), range);
}

TEST_F(BattlePass, TheSeasonShowsNoMoreThanItsLengthWhileTheClockIsBackAndKeepsItsEnd) {
    OpenMenuWith(10, {{"Money", "Money"}});
    OpenPass();
    EXPECT_THAT(Labels(), Contains("30d 0h"));
    ClosePass();
    const std::string started = ToJson(Saved("StartDateKey"));

    // 480 hours are 20 days. Counted plainly, 50 days would be left, but the label stops at the
    // season's 30.
    Run("clock -480");
    OpenPass();
    EXPECT_THAT(Labels(), Contains("30d 0h"));
    ClosePass();
    Run("clock 480");
    OpenPass();
    EXPECT_THAT(Labels(), Contains("29d 23h")) << "a few seconds short of the whole season";
    EXPECT_EQ(ToJson(Saved("StartDateKey")), started);
}

TEST_F(BattlePass, AHiddenTimerTakesItsExtensionAndReturnsWhenThereIsRoom) {
    OpenMenuWith(30, {{"Speed, Value: 0.1", "Money"},
                      {"Range, Value: 0.2", "GoldWeapon, Value: 5"},
                      {"Speed, Value: 1501", "Money"}});
    OpenPass();
    Claim(3);
    // Three boosts run but only two timers show. Speed, claimed first and lengthened by the third
    // step, is the one left out.
    EXPECT_THAT(Timers(), UnorderedElementsAre("Range 00:00", "GoldWeapon 00:04"));
    Run("wait 13");
    // Range was over after 0.2 minutes, or 12 seconds, which makes room for Speed. Its 0.1 and
    // 1501 minutes make 25:01:06, less some 15 seconds since the claim.
    EXPECT_THAT(Timers(), ElementsAre("Speed 25:00", "GoldWeapon 00:04"));

    Run("clock -720");
    Reopen();
    OpenPass();
    EXPECT_THAT(Timers(), Contains("GoldWeapon 00:04")) << "no longer than its whole length";
}

TEST_F(BattlePass, ASavedStepBeyondTheLadderBecomesItsLastAndIsScrolledTo) {
    Run("put EndlessLevel 2\nput BattlePassProgressStepIndex 999\nput BattlePassTotalKeyCount 999");
    OpenMenu();
    OpenPass();
    // The tap finds CLAIM only if the list has scrolled to the last step by itself.
    Claim();
    EXPECT_TRUE(Resolve<BattlePassManager>()->IsStepEnded());
}

TEST_F(BattlePass, TheMenuButtonWritesAHugeKeyCountShort) {
    OpenMenuWith(999'999'999, {{"Money", "Money"}});
    EXPECT_THAT(Labels(), Contains("1,000M/10"));
    OpenPass();
    EXPECT_THAT(Labels(), Contains("999999999/10"));
}

TEST_F(BattlePass, TheStoreReviewTakesThePlaceOfTheKeyFlightOnceAndOnlyOnline) {
    WriteContent("settings/game_settings.yaml", "RateUsData: {LevelToAppear: 2}");
    OpenMenuWith(1, {{"Money", "Money"}});
    Run("online off");
    StartRun();
    NextLevel();
    // Offline the keys fly in as usual, and the review is not marked as shown, so its turn is
    // still to come.
    Run("until 11/10 5\nonline on");
    EXPECT_TRUE(Saved("RateUs").IsNull());

    // Restarts the level without completing it, so no new keys are earned and only pending ones
    // can arrive.
    const auto replay = [this] {
        Resolve<Corvane::LevelManager>()->RestartLevel();
        Run("wait 3");
    };
    Fire<OnLevelCompletedSignal>();
    replay();
    EXPECT_EQ(Saved("RateUs").AsInt(), 1);
    EXPECT_THAT(Events(), testing::HasSubstr("review_launched"));
    // The review has taken the flight's place and the ten new keys stay pending; the next replay
    // brings them in, 11 + 10 = 21.
    EXPECT_EQ(Keys(), 11);
    replay();
    EXPECT_EQ(Keys(), 21);
}
