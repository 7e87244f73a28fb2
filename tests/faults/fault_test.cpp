/*
 * Holds the play sessions that the fault tests share, written as commands for the running game.
 * PlayEveryFeature puts a player's progress into the stores, then visits menus and levels in an
 * order where later steps use what earlier ones left, and ends in the template runner. ReadSaved
 * and StartOver let a test compare or wipe what such a session stored.
 */
#include "faults/fault_test.h"

#include <fmt/format.h>

#include "driver/bot.h"
#include "framework/flow/game_manager.h"

bool IsSoak() {
    // Only presence counts, so even a value of 0 turns the long forms on.
    return std::getenv("WHIRLCORD_SOAK") != nullptr;
}

void Report(const std::string& text) {
    fmt::print("[ MEASURED ] {}\n", text);
}

void FaultTest::PlayEveryFeature() {
    // A head start, so that one level brings the review, a skin, a league and the end of the battle pass.
    Run(R"(put EndlessLevel 11
           put Level 11
           put EndLevelDataSetLevel 5
           put CurrencyMoney 600
           put CurrencyLeaderboard 5000
           put CurrencySkipIts 5
           put DataCapacity [{"Level":2},{"Level":1},{"Level":0},{"Level":0}]
           put ProgressiveRewardAmount 99
           put BattlePassProgressStepIndex 27
           put BattlePassTotalKeyCount 500
           put 2026-03-01 4
           put 2026-03-02 4
           clock 48
           until Join
           wait 1
           tap Join
           menu)");
    Run("tap SettingsButton\nwait 0.6\ntap SoundToggle\ntap VibrationToggle\nmenu");
    Run("tap ShopButton\nwait 1\ntap DailyTab\ntap Day1\ntap PetsTab\ntap Unlock\nwait 4\nmenu");
    Run("tap CalendarButton\nwait 0.2\ntap PlayDay\nuntil Objectives 5\nwait 0.1");
    Bot(Game(), {}).Run();
    Run("menu\ntap CalendarButton\nwait 0.2\ntap CLAIM\nwait 0.6\nmenu");
    // Before the pass pays out: a runner who reaches the finish sees neither league nor skin progress.
    Run(fmt::format("play {} straight", Effort(1, 5)));
    // CLAIM is tapped until a tap fails, so the number of rewards that are ready need not be
    // known.
    Run("tap BattlePassButton\nwait 0.5");
    while (Failure("tap CLAIM").empty()) Run("wait 0.5");
    if (IsSoak()) {
        Run(R"(put DataCapacity [{"Level":6},{"Level":6},{"Level":5}]
               put EndLevelDataSetLevel 0)");
        // The new app has to load the values just put from the store.
        Restart();
        Run("play 1 accept");
    }
    Run("put CurrencyMoney 1000");
    PlayTheTemplateRunner();
}

void FaultTest::PlayTheTemplateRunner() {
    Restart();
    Options.Scene = "template_runner";
    // Starts the app while Options still names the other scene. The name is cleared at once, so
    // later starts open the usual one.
    Game();
    Options.Scene = "";
    Run("ads none\nwait 0.5");
    // Taps at most four times and stops at the first tap that fails.
    for (int i = 0; i < 4 && Failure("tap Evolve").empty(); ++i) Run("wait 0.4");
    Run("tap StartPanel");
    const auto hasEnded = [this] { return Resolve<Corvane::GameManager>()->GetState() == Corvane::GameState::End; };
    EXPECT_TRUE(Game().WaitUntil(hasEnded, 120));
    Restart();
}

void FaultTest::PlayALevel() {
    Run("menu\nplay 1");
}

SavedValues FaultTest::ReadSaved() {
    // Starts an app if none is running, as after a restart, before the stores are read.
    Game();
    SavedValues values;
    for (const auto& [key, value] : stores::SaveFile().All()) values["SaveFile.db/" + key] = ToJson(value);
    for (const auto& [key, value] : stores::Preferences().All()) values["Preferences.db/" + key] = ToJson(value);
    return values;
}

void FaultTest::StartOver() {
    // Quits first, so that no running app still uses the folder as it is deleted.
    Restart();
    std::filesystem::remove_all(Options.App.DataFolder);
}
