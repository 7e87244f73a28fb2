#pragma once

#include <set>

#include "driver/targets.h"
#include "platform/node.h"

struct BotHabits {
    bool AcceptsOffers = false;
    bool Steers = true;
};

/// Plays by pointer, as a player would. It knows buttons by name: "Accept" takes an ad offer; "Claim", "Continue",
/// "NoThanks", "Close", "CloseDebugOptions", "NextButton" and "RetryButton" lead on; "HomeTab" leaves another tab;
/// "StartPanel" starts a run. It throws when it is stuck.
class Bot : public Tracked {
public:
    Bot(Driver& driver, BotHabits habits) : _driver(driver), _habits(habits) {}

    /// Waits through loading and popups until the start screen is free.
    void ReachMenu();
    /// From wherever the app is, through one level, to the next free start screen. Gives the level's report.
    Node PlayLevel();
    /// Steers the run that is under way to its end, and gives the most ropes held.
    int Run();

private:
    bool isMenuFree() const;
    bool answer(const std::vector<targets::Button>& buttons);
    void startRun();
    int buyUpgrades();

    Driver& _driver;
    BotHabits _habits;
    /// An offer is tried once a level, since its ad may fail every time.
    std::set<int> _triedOffers;
};
