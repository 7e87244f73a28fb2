/*
 * Drives a bare GameManager over a bus of its own and checks which game states accept which
 * endings, and in what order state changes and signals happen. Each handler notes its name
 * together with the state the manager is in at that moment, so one list of strings shows both. The
 * tests put the manager into a state, fire a button signal or call a method, let time run where a
 * signal is delayed, and then take the list.
 */
#include "framework/flow/game_manager.h"

#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "platform/clocks.h"
#include "platform/signal_bus.h"
#include "support/engine_test.h"

using namespace Corvane;
using testing::ElementsAre;
using testing::IsEmpty;
using enum GameState;

namespace {

class GameStateTest : public EngineTest, public Tracked {
protected:
    GameStateTest() {
        Bus.Declare<OnButtonStartClickedSignal, OnNextLevelButtonClickedSignal, OnRetryLevelButtonClickedSignal>();
        listen<OnLevelStartedSignal>("started");
        listen<OnLevelCompletedSignal>("completed");
        listen<OnLevelFailedSignal>("failed");
        listen<GamePausedSignal>("paused");
        listen<OnCalendarGameEndedSignal>("calendar ended");
        listen<OnCalendarLevelCompletedSignal>("calendar level");
        listen<OnCalendarGameCompletedSignal>("calendar game");
        listen<OnCalendarGameReloadedSignal>("calendar reloaded");
        Manager.Construct(Bus);
        Manager.Initialize();
    }

    // Empties the list as it returns it, so the next check sees only what came after.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    SignalBus Bus;
    GameManager Manager;

private:
    template <class Signal>
    void listen(const char* name) {
        Bus.Declare<Signal>();
        // The state is read when the signal arrives, not when listening begins: "completed in End"
        // means that the state had already changed.
        Bus.Subscribe<Signal>(this, [this, name] { _heard.push_back(name + (" in " + EnumName(Manager.GetState()))); });
    }

    std::vector<std::string> _heard;
};

TEST_F(GameStateTest, EachEndingIsAcceptedOnlyInItsStates) {
    const struct {
        void (GameManager::*End)(float);
        std::set<GameState> AcceptedIn;
        std::vector<std::string> Signals;
    } endings[] = {
        {&GameManager::GameCompleted, {Game, Pause}, {"completed in End"}},
        {&GameManager::GameFailed, {Game}, {"failed in End"}},
        {&GameManager::GamePaused, {Game}, {"paused in Pause"}},
        {&GameManager::CalendarGameCompleted,
         {Game, Pause},
         {"calendar ended in CalendarEnd", "calendar level in CalendarEnd", "calendar game in CalendarEnd"}},
    };
    for (const auto& ending : endings) {
        for (GameState from : EnumValues<GameState>()) {
            SCOPED_TRACE(ending.Signals[0] + " from " + EnumName(from));
            Manager.ChangeState(from);
            // Whatever the change to the starting state let be heard must not count for the
            // ending.
            TakeHeard();
            (Manager.*ending.End)(0);
            RunFrames();
            const bool isAccepted = ending.AcceptedIn.contains(from);
            EXPECT_EQ(TakeHeard(), isAccepted ? ending.Signals : std::vector<std::string>());
            // No ending is accepted in the state it leads to, so a changed state is a sure sign
            // that it was accepted.
            EXPECT_EQ(Manager.GetState() != from, isAccepted);
        }
    }
}

TEST_F(GameStateTest, TheDelayRunsInScaledTimeAndSignalsOnlyWhileTheStateHolds) {
    Manager.ChangeState(Game);
    Manager.GameCompleted(1);
    // Two seconds at scale 0 use up none of the one-second delay.
    clocks::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    clocks::SetTimeScale(1);
    RunSeconds(1.1);
    EXPECT_THAT(TakeHeard(), ElementsAre("completed in End"));

    Manager.ChangeState(Game);
    Manager.GameCompleted(1);
    // The click takes the manager out of End before the second is over, and the waiting signal is
    // dropped.
    Bus.Fire<OnNextLevelButtonClickedSignal>();
    RunSeconds(2);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(GameStateTest, ATapSignalsAfterTheChangeOfStateAndARestartBeforeIt) {
    Bus.Fire<OnButtonStartClickedSignal>();
    Manager.ChangeState(End);
    // OnGameRestart signals first and changes the state second, hence "started in End" although
    // the state is Start right after the call.
    Manager.OnGameRestart();
    EXPECT_EQ(Manager.GetState(), Start);
    Manager.ChangeState(Pause);
    Manager.OnCalendarGameReloaded();
    EXPECT_EQ(Manager.GetState(), Start);
    EXPECT_THAT(TakeHeard(), ElementsAre("started in Game", "started in End", "calendar reloaded in Pause"));
}

}  // namespace
