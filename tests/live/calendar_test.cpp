/*
 * Plays the monthly calendar through scripted taps and checks the labels, saved days and balances
 * that result. The shared fixture sets the clock to 18 March 2026 and opens the calendar from the
 * menu, if needed with a test's own missions written first. Mission tests then fire signals on the
 * bus in place of real play and ask the manager for its verdict. A derived fixture adds two chests
 * and seven won days for the reward tests.
 */
#include <fmt/format.h>

#include "common/signals/mission_signals.h"
#include "framework/save/currency_manager.h"
#include "framework/skip_its/skip_its_manager.h"
#include "live/calendar/calendar_day_view.h"
#include "live/calendar/calendar_game_manager.h"
#include "live/calendar/calendar_progress_bar.h"
#include "live/calendar/calendar_progress_item.h"
#include "live/calendar/mission_texts_popup.h"
#include "platform/canvas.h"
#include "platform/content.h"
#include "platform/signal_bus.h"
#include "support/game_test.h"

using Corvane::CurrencyType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// The numbers stored under a day's key, such as 2026-03-18, after a loss and after a win. A day
// without a finished attempt has no entry, so it reads as null.
constexpr int kPlayed = 3;
constexpr int kCompleted = 4;

class CalendarTest : public GameTest {
protected:
    CalendarTest() { Options.Date = {2026, 3, 18, 9, 0}; }

    void Open() { Run("put EndlessLevel 11\nmenu\ntap CalendarButton\nwait 0.1"); }
    void WinDaysOfMarch(int days) {
        // The day is padded to two digits because the keys are: the 7th is stored under
        // 2026-03-07.
        for (int day = 1; day <= days; ++day) Run(fmt::format("put 2026-03-{:02} {}", day, kCompleted));
    }
    float Balance(CurrencyType type) { return Resolve<Corvane::CurrencyManager>()->Get(type); }

    /// The cells' numbers in order; blanks and won days have none.
    std::vector<std::string> Grid() {
        std::vector<std::string> numbers;
        // Blank cells stay in the list as empty strings, so a day's index is the month's blanks
        // plus the day minus 1. February 2026 starts on a Sunday, which puts the 3rd at index 2.
        for (const auto& cell : FindComponents<CalendarDayView>())
            numbers.push_back(cell->Object().GetComponentInChildren<Label>()->Text());
        return numbers;
    }

    /// Starts today's level, which is the only one and has these missions.
    void PlayWith(const std::string& missions) {
        WriteContent("resources/CalendarRepository.yaml", "Levels: [{day: 1, Missions: [" + missions + "]}]");
        Open();
        Run("tap PlayDay\nwait 0.6");
    }
    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Resolve<SignalBus>()->Fire(signal);
    }
    CalendarGameState Verdict() { return Resolve<CalendarGameManager>()->CheckCalendarGameState(); }
};

TEST_F(CalendarTest, TheGridStartsOnTheRightWeekdayAndWrapsWithinTheYear) {
    Options.Date = {2032, 12, 5, 9, 0};
    Open();
    // Weeks start on Sunday: 1 January 2032 is a Thursday, so four blanks precede it, while 1
    // February is a Sunday and has none. Stepping on from December wraps to January of the same
    // year, and 2032 is a leap year, hence the 29 days.
    const struct {
        const char* Title;
        size_t Blanks;
        int Days;
    } months[] = {{"January 2032", 4, 31},
                  {"February 2032", 0, 29},
                  {"March 2032", 1, 31},
                  {"April 2032", 4, 30},
                  {"May 2032", 6, 31}};
    for (const auto& month : months) {
        Run("tap NextMonth\nwait 0.1");
        std::vector<std::string> expected(month.Blanks);
        for (int day = 1; day <= month.Days; ++day) expected.push_back(std::to_string(day));
        EXPECT_THAT(Labels(), Contains(month.Title));
        EXPECT_EQ(Grid(), expected) << month.Title;
    }
    for (int i = 0; i < 5; ++i) Run("tap PreviousMonth");
    EXPECT_THAT(Labels(), Contains("December 2032"));
}

TEST_F(CalendarTest, TheActionButtonFollowsTheTappedDay) {
    Run("put 2026-03-01 4\nput 2026-03-16 3");
    Open();
    EXPECT_THAT(Labels(), Contains("Mar 18"));
    // Only today, the 18th, is free. A past day shows the ad face whether it was played, like the
    // 16th, or has no entry, like the 17th.
    Run("until FreeFace 0.1\ntap 16\nuntil AdFace 0.1\ntap 18\nuntil FreeFace 0.1\ntap 17\nuntil AdFace 0.1");
    EXPECT_EQ(std::ranges::count(Buttons(), "Day"), 18);

    Run("ads closed\ntap PlayDay\nwait 4");
    EXPECT_THAT(Labels(), Contains("Mar 17"));
    EXPECT_FALSE(Resolve<CalendarGameManager>()->IsCalendarGameActive());

    // A won day shows no number to tap, so its click is invoked directly. March 2026 starts on a
    // Sunday, which makes the first cell day 1.
    FindComponents<CalendarDayView>().front()->GetComponent<Button>()->OnClick.Invoke();
    Run("until \"Mar 1\" 0.1");
    EXPECT_THAT(Buttons(), Not(Contains("PlayDay")));
}

TEST_F(CalendarTest, AMissedDayIsReplayedWithASkipItThatTheButtonOffers) {
    const auto adFace = [] {
        std::string texts;
        for (const Ref<Label>& label : FindObject("AdFace")->GetComponentsInChildren<Label>())
            texts += label->Text() + ";";
        return texts;
    };
    Run("put 2026-03-16 3\nads none");
    Open();
    Run("tap 16\nuntil AdFace 0.1");
    EXPECT_EQ(adFace(), "Mar 16;Replay;");

    // Nothing is tapped or reopened before the next read, so the button has to follow the balance
    // by itself.
    Resolve<SkipItsManager>()->Add(1);
    EXPECT_EQ(adFace(), "Mar 16;USE;");
    Run("tap 17\nuntil AdFace 0.1");
    EXPECT_EQ(adFace(), "Mar 17;USE;");

    Run("tap PlayDay\nwait 1");
    EXPECT_TRUE(Resolve<CalendarGameManager>()->IsCalendarGameActive());
    EXPECT_EQ(Balance(CurrencyType::SkipIts), 0);
}

TEST_F(CalendarTest, AWonDaySurvivesARestartInAnotherLocale) {
    Options.Date = {2026, 2, 3, 9, 0};
    PlayWith("");
    Resolve<CalendarGameManager>()->HardFail();
    Run("until Won 1");
    EXPECT_EQ(FromNode<int>(Saved("2026-02-03")), kCompleted);

    Options.Locale = "fr_FR";
    Restart();
    Open();
    EXPECT_THAT(Labels(), IsSupersetOf({"février 2026", "fév 3", "dim."}));
    // The 3rd is still won: its key does not depend on the locale, though the labels do.
    EXPECT_EQ(Grid().at(2), "");
    EXPECT_THAT(Buttons(), Not(Contains("PlayDay")));
}

TEST_F(CalendarTest, CountingMissionsFollowTheirOwnSignalsAndTickOnce) {
    PlayWith(R"(
        {type: BindStickman, killEnemiesParameters: {requiredKill: 2}},
        {type: Undefined},
        {type: CollectRopes, getMagazineParameters: {required: 3}},
        {type: MergeRopes, mergeRopesMissionParameters: {required: 1}},
        {type: DestroyWatermelon, explodeWatermelonParameters: {required: 1}},
        {type: MaxOutGates, maxOutGatesParameters: {required: 0}},
        {type: CollectMoney, collectMoneyParameters: {required: 500}})");
    // Seven entries make six objectives, because the Undefined one is not counted.
    EXPECT_THAT(Labels(), IsSupersetOf({"Kill Enemies: 0/2", "Objectives (0/6)"}));

    Fire<StickmanBindSignal>();
    Fire(RopeCollectedSignal{3});
    Fire<RopeMergedSignal>();
    Fire<WatermelonExplodedSignal>();
    Fire(MoneyCollectedSignal{500});
    // The first 500 already met the goal. The extra 120 raises the count to 620 but must not tick
    // again, or the header would read 5 instead of 4: ropes, merge, watermelon and money.
    Fire(MoneyCollectedSignal{120});
    EXPECT_THAT(Labels(), IsSupersetOf({"Stickman Bind: 1/2", "Collect Ropes: 3/3", "Merge Ropes: 1/1",
                                        "Watermelons Exploded: 1/1", "Gates Maxed Out: 0/0", "Collect Money: 620/500",
                                        "Objectives (4/6)"}));
    EXPECT_EQ(Verdict(), CalendarGameState::Fail);
    // The second bind is all that the win lacks. The gates mission, at 0/0, has no tick in the
    // header and still does not hold the verdict back.
    Fire<StickmanBindSignal>();
    EXPECT_EQ(Verdict(), CalendarGameState::Win);
}

TEST_F(CalendarTest, AnObstacleLosesTheDayAndAReplayStartsAfresh) {
    PlayWith("{type: KillBoss}, {type: AvoidObstacles}, {type: ReachFinish}");
    Fire<BossKilledSignal>();
    EXPECT_EQ(Verdict(), CalendarGameState::Fail);
    Fire<ReachedFinishSignal>();
    EXPECT_EQ(Verdict(), CalendarGameState::Win);
    // Avoiding obstacles counts as fulfilled for the verdict until one is hit, but it earns no
    // tick, so a winning state shows 2 of 3.
    EXPECT_THAT(Labels(), IsSupersetOf({"Boss Killed!", "Objectives (2/3)"}));

    Fire<ObstacleHitSignal>();
    Run("until Lost 1");
    EXPECT_EQ(FromNode<int>(Saved("2026-03-18")), kPlayed);

    // The failed ad must leave the Lost screen up so that the replay can be asked for again. The
    // second try, with an ad ready, starts the level anew.
    Run("ads fail\ntap Accept\nwait 4\nuntil Lost 0.1\nads ready\nwait 10\ntap Accept\nuntil \"Kill The Boss!\" 5");
    EXPECT_THAT(Labels(), Contains("Objectives (0/3)"));
}

TEST_F(CalendarTest, TheMissionListCollapsesBehindItsHeader) {
    PlayWith("{type: KillBoss}, {type: ReachFinish}");
    const Ref<SceneObject> list = FindComponent<MissionTextsPopup>()->Object();
    // The height between the first and the last row. It drops to 0 when the rows are folded onto
    // each other.
    const auto spread = [&] { return list->Children().front()->Position().y - list->Children().back()->Position().y; };
    const float expanded = spread();
    EXPECT_GT(expanded, 100);
    Run("tap Objectives\nwait 0.6");
    EXPECT_NEAR(spread(), 0, 0.1);
    Run("tap Objectives\nwait 0.6");
    EXPECT_NEAR(spread(), expanded, 0.1);
}

TEST_F(CalendarTest, ADayWhoseLevelCannotBeBuiltStaysUnplayedAndTheRegularLevelComesBack) {
    Options.AllowsErrors = true;
    // The JSON breaks off in the middle of a string, so parsing fails. AllowsErrors lets the test
    // go on and inspect the one error that this logs.
    WriteContent("resources/Levels/JSON/Level_1018.json", R"({"LevelID":1018,"SaveableObjectList":[{"Tra)");
    Open();
    Run("tap PlayDay\nwait 2");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Level_1018.json")));
    EXPECT_THAT(Labels(), Contains("This level could not be loaded"));
    EXPECT_TRUE(Saved("2026-03-18").IsNull());
    EXPECT_FALSE(Resolve<MissionTextsPopup>()->IsShown());
    EXPECT_FALSE(FindComponent<MissionText>()) << "no mission of the day listens on";

    Run("menu");
    EXPECT_THAT(Labels(), Contains("Level 11"));
    const Node state = Run("tap StartPanel\nwait 1\nstate");
    EXPECT_EQ(state.At("state").AsText(), "Game") << "the regular level stands and runs";
    EXPECT_EQ(state.At("level").AsInt(), 1);
}

class CalendarChestTest : public CalendarTest {
protected:
    CalendarChestTest() {
        WriteContent("settings/calendar_rewards.yaml", R"(
monthlyProgressDatas:
  - month: 3
    rewards:
      - {day: 7, rewards: [{type: Money, amount: 500}, {type: SkipIts, amount: 2}]}
      - {day: 25, rewards: [{type: Money, amount: 900}]})");
        // Seven wins reach the chest of day 7 and leave that of day 25 locked.
        WinDaysOfMarch(7);
    }
};

TEST_F(CalendarChestTest, AChestIsMarkedWhenItIsPaidAndIsPaidOnce) {
    Open();
    Run("tap CLAIM\nuntil 500 1");
    Restart();
    Open();
    // The restart came while the reward was showing and before Continue, so the chest can still be
    // claimed. The balances are read only now, to measure the one completed claim.
    const float money = Balance(CurrencyType::Money);
    const float skipIts = Balance(CurrencyType::SkipIts);
    Run("tap CLAIM\nwait 0.6\ntap Continue\nwait 0.6");
    EXPECT_TRUE(FromNode<bool>(Saved("2026-03-07ProgressSave")));

    Open();
    Run("tap CLAIMED\nwait 1");
    EXPECT_THAT(Buttons(), Not(Contains("Continue")));
    EXPECT_EQ(Balance(CurrencyType::Money), money + 500);
    EXPECT_EQ(Balance(CurrencyType::SkipIts), skipIts + 2);
}

TEST_F(CalendarChestTest, ALockedChestOnlyPreviewsAndEachMonthCountsItsOwnDays) {
    Open();
    EXPECT_THAT(Labels(), Not(Contains("900")));
    // The last item is the chest of day 25. Its 900 appears only after the click, and nothing is
    // saved for it.
    FindComponents<CalendarProgressItem>().back()->GetComponent<Button>()->OnClick.Invoke();
    Run("until 900 0.1");
    EXPECT_TRUE(Saved("2026-03-25ProgressSave").IsNull());
    EXPECT_EQ(FindComponent<CalendarProgressBar>()->Object().GetComponentInChildren<Slider>()->Value(), 7);

    Run("tap NextMonth\nwait 0.1");
    EXPECT_TRUE(FindComponents<CalendarProgressItem>().empty());
    EXPECT_EQ(FindComponent<CalendarProgressBar>()->Object().GetComponentInChildren<Slider>()->Value(), 0);
}

TEST_F(CalendarTest, EveryMonthHasChestsThatCanBeReached) {
    Run("wait 0.1");
    // This test writes no settings, so it reads the game's own. A chest for day 31 in April could
    // not be reached, as April has only 30 days.
    const auto& months = LoadAsset<CalendarRewardsData>("settings/calendar_rewards")->monthlyProgressDatas;
    ASSERT_EQ(months.size(), 12u);
    for (int month = 1; const MonthlyProgressData& data : months) {
        EXPECT_EQ(data.month, month++);
        ASSERT_FALSE(data.rewards.empty());
        EXPECT_LE(data.rewards.back().day, calendar::DaysIn(data.month));
    }
}

}  // namespace
