/*
 * Plays days of a calendar in March 2026 from the menu and checks what is saved for each day, and
 * that the regular level waiting in the menu is left as it was. StartOn sets the date and the
 * saved progress, the test opens the calendar and taps a day, and SteerToTheEnd lets the bot
 * finish the run. RegularLevel packs the regular game's state into a string, taken before and
 * after the calendar runs.
 */
#include <fmt/format.h>

#include "driver/bot.h"
#include "framework/upgrades/upgrade_data_checker.h"
#include "game/character/player_char.h"
#include "game/data/data_shooter.h"
#include "game/player/player.h"
#include "game/shooting/bullet.h"
#include "live/calendar/calendar_level_end.h"
#include "live/calendar/mission_texts_popup.h"
#include "runner/camera/volume_box.h"
#include "support/game_test.h"

using testing::Contains;
using testing::Not;

namespace {

// Numbers saved under a day's date: 3 after a run that was lost, 4 after one that was won.
constexpr int kPlayed = 3;
constexpr int kCompleted = 4;

/// Played with the upgrades of a player at level 10.
class CalendarPlayTest : public GameTest {
protected:
    void StartOn(int dayOfMarch) {
        // The date goes into the options before the first Run. The keys that SavedDay reads are
        // built for the same year and month, so both must change together.
        Options.Date = {2026, 3, dayOfMarch, 9, 0};
        Run(R"(put DataCapacity [{"Level":2},{"Level":1},{"Level":1},{"Level":0}]
               put EndlessLevel 11
               put FireRateLevel 6
               put FireRateValue 25
               put RangeLevel 6
               put RangeValue 2
               menu)");
    }

    // Expects a run to be about to begin, by PlayDay or by Accept after a loss, because it first
    // waits for the objectives to show.
    void SteerToTheEnd() {
        Run("until Objectives 5\nwait 0.1");
        Bot(Game(), {}).Run();
        Run("wait 0.5");
    }

    // The day is padded to two digits: the ninth is read from "2026-03-09".
    int SavedDay(int dayOfMarch) { return FromNode<int>(Saved(fmt::format("2026-03-{:02}", dayOfMarch))); }

    /// All that a run could have changed of the level that waits in the menu.
    std::string RegularLevel() {
        // Must be called in the menu. The counts of elements and bullets are there to catch
        // leftovers of a calendar run, and the single string lets one comparison cover them all.
        const Node state = Run("state");
        const auto shooter = Resolve<game::DataShooter>();
        std::string text = fmt::format(
            "rate {} {} range {} elements {} bullets {} skate {} height {} missions {} ", shooter->GetFireRate(),
            Resolve<UpgradeDataChecker>()->ShooterObjectFireSpeed(), shooter->GetRange(),
            FindComponents<quelbo::runner::LevelElement>().size(), FindComponents<game::Bullet>().size(),
            FindComponent<game::Player>()->SkateInfo.Skate->IsActiveInHierarchy(),
            Resolve<game::PlayerChar>()->Object().Position().y, Resolve<MissionTextsPopup>()->IsShown());
        for (const char* key : {"state", "level", "endless", "ropes", "runner"}) text += ToJson(state.At(key));
        return text;
    }
};

TEST_F(CalendarPlayTest, APlayerWinsLosesReplaysCatchesUpClaimsAndReturns) {
    StartOn(10);
    const std::string before = RegularLevel();

    // No day is tapped before PlayDay, so today is played, which the label "March 10" confirms.
    Run("tap CalendarButton\nwait 0.2\ntap PlayDay");
    SteerToTheEnd();
    EXPECT_TRUE(FindComponent<quelbo::runner::VolumeBox>()->PlayParticle.isStarted) << "the line cheers the runner";
    EXPECT_THAT(Labels(), Contains("March 10"));
    EXPECT_THAT(Labels(), Not(Contains("Level 11")));
    EXPECT_EQ(SavedDay(10), kCompleted);
    Run("tap Continue\nmenu");

    // The ninth asks to avoid obstacles, and has a saw in the left lane.
    Run("tap CalendarButton\nwait 0.2\ntap 9\ntap PlayDay\nuntil Objectives 5\nwait 0.6\ndrag -120 0.3\nuntil Lost 10");
    EXPECT_EQ(SavedDay(9), kPlayed);
    Run("wait 1\ntap Accept\nwait 1");
    SteerToTheEnd();
    EXPECT_EQ(SavedDay(9), kCompleted);
    Run("tap Continue\nmenu");

    Run("tap CalendarButton\nwait 0.2\ntap 8\ntap PlayDay");
    SteerToTheEnd();
    Run("tap Continue\nmenu");

    // The claim follows three completed days: the 10th, the 9th on its second try, and the 8th.
    Run("tap CalendarButton\nwait 0.2\ntap CLAIM\nwait 0.6\ntap Continue\nmenu");
    EXPECT_TRUE(FromNode<bool>(Saved("2026-03-03ProgressSave")));

    EXPECT_EQ(RegularLevel(), before);
    EXPECT_THAT(Labels(), Contains("Level 11"));
    EXPECT_FALSE(FindComponent<CalendarLevelEnd>());
    EXPECT_FALSE(FindComponent<MissionText>());
}

TEST_F(CalendarPlayTest, TheBotWinsEveryDayOfTheMonth) {
    StartOn(1);
    for (int day = 1; day <= 31; ++day) {
        Run("tap CalendarButton\nwait 0.2\ntap PlayDay");
        SteerToTheEnd();
        EXPECT_EQ(SavedDay(day), kCompleted) << "day " << day << " ended at " << ToJson(Run("state").At("runner"));
        // Moves the date on by one day, so PlayDay means the next day in the following round. This
        // is done after the check, which needs the day just played.
        Run("clock 24\nmenu");
    }
}

}  // namespace
