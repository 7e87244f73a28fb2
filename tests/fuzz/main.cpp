/*
 * Makes changes from one seed, has each played in a run of its own, and reports how the runs
 * ended. The unchanged game is played first, because the save it writes is one of the sources that
 * the changes are made from. The whole list of changes is then built before the first of their
 * runs starts, and a callback tallies each outcome by kind of change. With a run number given, a
 * single change is made again and its folder stays; otherwise a table closes the report.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "fuzz/runs.h"

namespace {

namespace fs = std::filesystem;
using namespace fuzz;

struct Options {
    // The seed and the run number together pick a change, given the same content.
    uint64_t Seed = 1;
    int Count = 100;
    // Empty for a sweep over Count changes; when it is set, Count plays no part.
    std::optional<int> Run;
    std::string Content;
    RunSettings Settings;
};

// The link in /proc gives the program's real path, so the result does not depend on the working
// folder. For a program /a/build/tests/p, the name ../../content leads to /a/content.
fs::path besideProgram(const std::string& name) {
    return fs::read_symlink("/proc/self/exe").replace_filename(name);
}

fs::path newWorkFolder() {
    std::string pattern = fs::temp_directory_path() / "whirlcord-fuzz-XXXXXX";
    // mkdtemp writes the name it chose over the six X's in place, so the pattern must be a string
    // that can be changed.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the runs");
    return pattern;
}

/// The line that makes the run again, with what it changed behind a `#`, so that a shell takes it as it is.
std::string replayLine(const Options& options, const char* program, int run, const Change& change) {
    // Without a given folder the replay finds the default content by itself, so the option is left
    // out.
    const std::string content = options.Content.empty() ? "" : " --content " + options.Content;
    return fmt::format("{}{} --seed {} --run {}  # {}: {}", program, content, options.Seed, run, change.Kind,
                       change.What);
}

using Counts = std::map<std::string, std::vector<int>>;

void printTable(const Counts& counts) {
    const std::vector<std::string>& endings = EndingNames();
    std::string header = fmt::format("{:<16}{:>7}", "change", "made");
    for (const std::string& ending : endings) header += fmt::format("{:>10}", ending);
    fmt::print("\n{}\n", header);
    std::vector<int> totals(endings.size());
    const auto row = [&](const std::string& name, const std::vector<int>& ended) {
        int made = 0;
        for (int count : ended) made += count;
        std::string line = fmt::format("{:<16}{:>7}", name, made);
        for (int count : ended) line += fmt::format("{:>10}", count);
        fmt::print("{}\n", line);
    };
    for (const std::string& kind : KindNames()) {
        const auto found = counts.find(kind);
        // A kind that was not drawn still gets its row, filled with zeros.
        const std::vector<int> ended = found == counts.end() ? std::vector<int>(endings.size()) : found->second;
        for (size_t i = 0; i < ended.size(); ++i) totals[i] += ended[i];
        row(kind, ended);
    }
    row("all", totals);
}

int sweep(const Options& options, const char* program) {
    RunSettings settings = options.Settings;
    settings.Content = options.Content.empty() ? besideProgram("../../content") : fs::absolute(options.Content);
    settings.Work = newWorkFolder();
    const bool isReplay = options.Run.has_value();
    settings.Keeps = settings.Keeps || isReplay;

    // Throws when the unchanged game does not play, so no change is blamed for a game that was
    // already failing.
    const Sources sources(settings.Content, PlayUnchanged(settings));
    const int first = options.Run.value_or(0);
    std::vector<Change> changes;
    // A replay of run 7 puts change 7 at index 0, which is why the callback subtracts first from
    // the run number.
    for (int run = first; run < first + (isReplay ? 1 : options.Count); ++run)
        changes.push_back(MakeChange(sources, options.Seed, run));
    fmt::print("{} change{} from seed {}, {} at a time, each within {} s\n", changes.size(),
               changes.size() == 1 ? "" : "s", options.Seed, settings.Jobs, settings.LimitSeconds);
    std::fflush(stdout);

    Counts counts;
    int failures = 0;
    RunAll(changes, first, settings, [&](int run, const Outcome& outcome) {
        const Change& change = changes[run - first];
        // The first outcome of a kind adds a row of zeros, and later ones find that row. The
        // ending's number is its column, in the order of EndingNames.
        auto& ended = counts.try_emplace(change.Kind, EndingNames().size()).first->second;
        ++ended[static_cast<int>(outcome.End)];
        if (isReplay || !IsSorted(outcome.End)) {
            fmt::print("{}: {}\n    {}\n", EndingNames()[static_cast<int>(outcome.End)],
                       replayLine(options, program, run, change), outcome.Detail);
            std::fflush(stdout);
        }
        failures += !IsSorted(outcome.End);
    });
    if (isReplay) {
        fmt::print("Its folder, with the script, the answers and the log: {}\n", RunFolder(settings, first).string());
    } else {
        printTable(counts);
        fs::remove_all(settings.Work);
    }
    fmt::print("runs: {} passed, {} failed\n", changes.size() - failures, failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.Settings.Driver = besideProgram("whirlcord-drive");
    CLI::App line(
        "Makes one change at a time to the game's content or to a save, plays the game on each, and sorts "
        "how each run ended. Exits with status 0 when every run ended in one of the game's promised ways.");
    line.add_option("--seed", options.Seed, "Where the draws start (default: 1)");
    line.add_option("--count", options.Count, "How many changes (default: 100)")->check(CLI::PositiveNumber);
    line.add_option("--run", options.Run, "Makes only this run of the seed again, and keeps its folder")
        ->check(CLI::NonNegativeNumber);
    line.add_option("--jobs", options.Settings.Jobs, "Runs at a time (default: 3)")->check(CLI::PositiveNumber);
    line.add_option("--limit", options.Settings.LimitSeconds, "Seconds a run may take (default: 20)")
        ->check(CLI::PositiveNumber);
    line.add_option("--content", options.Content, "The content to change (default: the checkout's)")
        ->check(CLI::ExistingDirectory);
    line.add_flag("--keep", options.Settings.Keeps, "Keeps every run's folder");
    CLI11_PARSE(line, argc, argv);
    try {
        return sweep(options, argv[0]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // Status 1 says that some run failed, while 2 says that the sweep itself broke off with an
        // exception.
        return 2;
    }
}
