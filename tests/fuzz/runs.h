#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/changes.h"

namespace fuzz {

/// How a run ended. The first four are the ends that the game promises; every other is a failure.
enum class Ending { Played, Broken, StandIn, SetAside, Hang, Crash, Stuck, Error, Unkept, Other };

/// In the order of the enumeration.
const std::vector<std::string>& EndingNames();
inline bool IsSorted(Ending ending) {
    return ending <= Ending::SetAside;
}

struct Outcome {
    Ending End = Ending::Other;
    /// What shows it, on one line.
    std::string Detail;
};

struct RunSettings {
    std::filesystem::path Driver;
    std::filesystem::path Content;
    /// Where each run has a folder of its own.
    std::filesystem::path Work;
    double LimitSeconds = 20;
    int Jobs = 3;
    /// Leaves each run's folder behind, for a look at what it did.
    bool Keeps = false;
};

/// Plays the unchanged game on a new save and gives the save it wrote. Throws when it does not simply play.
std::filesystem::path PlayUnchanged(const RunSettings& settings);

/// Makes and runs each change, `Jobs` at a time, and tells of each as it ends. Runs are numbered from `first`.
void RunAll(const std::vector<Change>& changes, int first, const RunSettings& settings,
            const std::function<void(int run, const Outcome&)>& ended);

/// The folder of a run.
std::filesystem::path RunFolder(const RunSettings& settings, int run);

}  // namespace fuzz
