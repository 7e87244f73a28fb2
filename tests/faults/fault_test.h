#pragma once

#include "platform/stores.h"
#include "support/game_test.h"

/// The tests take their long forms when WHIRLCORD_SOAK is set, as scripts/soak sets it.
bool IsSoak();
inline int Effort(int brief, int soak) {
    return IsSoak() ? soak : brief;
}

/// Prints a figure for the reader of a soak's log.
void Report(const std::string& text);

/// What both stores hold, as JSON by "SaveFile.db/Key" or "Preferences.db/Key".
using SavedValues = std::map<std::string, std::string>;

class FaultTest : public GameTest {
protected:
    /// Plays every feature that saves something, as a player far into the game, and quits.
    void PlayEveryFeature();
    /// The start screen can be reached, and a level played to its end.
    void PlayALevel();
    /// Starts the app anew in the other scene, plays its level and quits.
    void PlayTheTemplateRunner();

    SavedValues ReadSaved();
    /// Quits. The next command finds a new app on an empty data folder.
    void StartOver();
};
