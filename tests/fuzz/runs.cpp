/*
 * Plays each change in a child process of the driver and sorts how the run ended. A run has a
 * folder with its script, data, answers and log, and these files are the only way its results come
 * back. RunAll fills the folder, starts the driver, polls it until it ends or its time is up, then
 * reads the files and hands the outcome to the caller. The sorting goes from the gravest sign to
 * the mildest, and the first rule that fits decides. PlayUnchanged takes the same path, so the
 * baseline is judged by the same rules.
 */
#include "fuzz/runs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/node.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Compared whole with the toasts of the last answer, so it must match the game's wording to the
// letter.
constexpr const char* kSetAsideNotice = "Some saved data could not be read. It has been set aside, not deleted.";
constexpr const char* kBrokenPrefix = "broken content: ";
constexpr const char* kErrorPrefix = "error: ";
constexpr const char* kWarningPrefix = "warning: ";
// Looked for after "error: " has been cut off the log line.
constexpr const char* kLevelBuildError = "Cannot build ";
/// A number in a level may make the game allocate without end; past this it dies, rather than the machine.
constexpr rlim_t kMostBytes = rlim_t{2} << 30;

// An empty line in the middle is kept, and empty text gives no lines at all.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// For level 3 the script is "put Level 3", "put EndlessLevel 3", "menu", "play 1", "state"; for
// level 1 both puts are left out. The state command must stay last, because sortPlayed reads the
// toasts from the last answer.
std::string scriptFor(const Change& change) {
    std::string script;
    if (change.Level != 1) script += fmt::format("put Level {0}\nput EndlessLevel {0}\n", change.Level);
    return script + "menu\nplay 1\nstate\n";
}

/// The content that a run reads: the game's, or a copy that differs in the changed file alone.
fs::path prepare(const Change& change, const RunSettings& settings, const fs::path& folder) {
    fs::remove_all(folder);
    // The data folder must exist before Spoil writes a save into it.
    fs::create_directories(folder / "data");
    std::ofstream(folder / "script") << scriptFor(change);
    if (change.Spoil) change.Spoil(folder / "data");
    if (change.File.empty()) return settings.Content;

    const fs::path copy = folder / "content";
    std::error_code linksFailed;
    fs::copy(settings.Content, copy, fs::copy_options::recursive | fs::copy_options::create_hard_links, linksFailed);
    if (linksFailed) {
        // Hard links cannot cross file systems, as when the temporary folder is on another one.
        // The failed attempt may have left part of a copy, so that goes before the bytes are
        // copied in full.
        fs::remove_all(copy);
        fs::copy(settings.Content, copy, fs::copy_options::recursive);
    }
    // Removed first, so that the game's own file, which the copy may share, stays as it is.
    fs::remove(copy / change.File);
    std::ofstream(copy / change.File, std::ios::binary) << change.Text;
    return copy;
}

pid_t start(const RunSettings& settings, const fs::path& content, const fs::path& folder) {
    std::vector<std::string> words{settings.Driver, "--content",      content,          "--data",
                                   folder / "data", "--allow-errors", folder / "script"};
    // These pointers lead into the strings of words, so words must not change once they are taken.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string answers = folder / "answers", log = folder / "log";

    const pid_t id = fork();
    if (id < 0) throw std::runtime_error(fmt::format("cannot start {}: {}", settings.Driver.string(), strerror(errno)));
    if (id > 0) return id;
    // Ends the driver when its parent dies, so that a sweep that is cut short leaves no games
    // running. The setting lasts through execv.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A driver built with the address sanitizer maps far more than it uses, and would not start under the cap.
#ifndef __SANITIZE_ADDRESS__
    const rlimit most{kMostBytes, kMostBytes};
    setrlimit(RLIMIT_AS, &most);
#endif
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(creat(answers.c_str(), 0600), STDOUT_FILENO);
    dup2(creat(log.c_str(), 0600), STDERR_FILENO);
    execv(arguments[0], arguments.data());
    // Reached only if execv failed. _exit leaves the output buffers inherited from the parent
    // unwritten, which would otherwise be printed twice. The status 127 is sorted as a crash.
    _exit(127);
}

/// Whether the spoilt value was replaced, while nothing kept it.
bool isOverwritten(const Change& change, const fs::path& data) {
    if (change.Key.empty()) return false;
    const std::map<std::string, std::string> values = ReadValues(data / "SaveFile.db");
    const auto found = values.find(change.Key);
    // A key that is gone counts as overwritten too.
    return found == values.end() || found->second != change.Stored;
}

/// Whether what was stored is kept aside, byte for byte: in a key of its own, or in a file of its own.
bool isKept(const Change& change, const fs::path& data) {
    if (change.Key.empty()) {
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            const bool isCopy =
                name.starts_with("SaveFile.db.unreadable-") && !name.ends_with("-wal") && !name.ends_with("-shm");
            // The -wal and -shm files are SQLite's companions to a database, not copies of the
            // save. When no stored bytes are given to compare with, the presence of a copy is
            // enough.
            if (isCopy && (change.Stored.empty() || BytesOf(entry.path()) == change.Stored)) return true;
        }
        return false;
    }
    for (const auto& [key, bytes] : ReadValues(data / "SaveFile.db")) {
        if (!key.starts_with(change.Key + ".unreadable-")) continue;
        if (bytes == change.Stored) return true;
        try {
            // The value may be kept as a JSON text instead of raw: stored bytes a"b are then found
            // as "a\"b", and match once parsed.
            const Node kept = ParseJson(bytes);
            if (kept.IsText() && kept.AsText() == change.Stored) return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

struct Finished {
    int Status = 0;
    bool IsTimedOut = false;
    std::vector<Node> Answers;
    std::vector<std::string> Log;

    // Gives the matching lines without their prefix: "error: x" comes back as "x".
    std::vector<std::string> Lines(std::string_view prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : Log)
            if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
        return lines;
    }
    std::string LastLogLine() const { return Log.empty() ? "nothing logged" : Log.back(); }
};

// Sorts a run by its first failed command. To count as broken content, the error needs the prefix,
// an exit status of 1, a change to the content, and the name of a .yaml or .json file in its text.
Outcome sortCommandFailure(const Change& change, const Finished& run, const std::string& error) {
    if (!error.starts_with(kBrokenPrefix)) return {Ending::Stuck, error};
    if (run.Status != 1) return {Ending::Other, fmt::format("status {} after {}", run.Status, error)};
    if (change.Of == Domain::Save) return {Ending::Other, "a spoilt save shown as " + error};
    static const std::regex kFileNamed(R"(\.(yaml|json)\b)");
    if (!std::regex_search(error, kFileNamed)) return {Ending::Other, "no file named: " + error};
    return {Ending::Broken, error.substr(std::strlen(kBrokenPrefix))};
}

/// The name of the level that was built and played.
std::string playedLevel(const Finished& run) {
    // The first answer with a level in its list decides; answers without one are passed over.
    for (const Node& answer : run.Answers) {
        const Node* levels = answer.Find("levels");
        if (!levels || !levels->IsList() || levels->AsList().empty()) continue;
        const Node* built = levels->AsList().front().Find("built");
        return built && built->IsText() ? built->AsText() : "no level";
    }
    return "no level";
}

// Needs at least one answer, which sort has checked, and commands that all succeeded. Logged
// errors are dealt with before the set-aside notice, so a run with both is sorted by its errors.
Outcome sortPlayed(const Change& change, const Finished& run, const fs::path& data) {
    const std::vector<std::string> errors = run.Lines(kErrorPrefix);
    for (const std::string& error : errors)
        if (!error.starts_with(kLevelBuildError)) return {Ending::Error, error};

    const Node* toasts = run.Answers.back().Find("toasts");
    bool isTold = false;
    for (const Node& toast : toasts ? toasts->AsList() : std::vector<Node>())
        isTold |= toast.AsText() == kSetAsideNotice;

    if (!errors.empty()) {
        const std::string level = playedLevel(run), expected = fmt::format("Level_{}", change.Level);
        if (change.Of == Domain::Save) return {Ending::Error, errors.front()};
        // If level 3 was changed and Level_1 was played, the game put another level in its place.
        if (level != expected) return {Ending::StandIn, fmt::format("{} played in place of {}", level, expected)};
        // The level played was sound; the one after it could not be built, and the next start screen stands in for it.
        const auto isOfPlayed = [&](const std::string& error) {
            return error.find("/" + level + ".json") != std::string::npos;
        };
        if (std::ranges::none_of(errors, isOfPlayed)) return {Ending::StandIn, errors.front()};
        return {Ending::Error, errors.front()};
    }
    if (isTold && change.Of == Domain::Content) return {Ending::Other, "a save set aside after a content change"};
    if (isTold && !isKept(change, data)) return {Ending::Unkept, "told, but what was stored is not kept as it was"};
    if (isTold) return {Ending::SetAside, kSetAsideNotice};
    if (change.Of == Domain::Save) {
        // The game saw that something was wrong with the save, and kept it to itself.
        for (const std::string& warning : run.Lines(kWarningPrefix)) {
            if (warning.find("save") != std::string::npos || warning.find("cannot be read") != std::string::npos)
                return {Ending::Unkept, warning};
        }
        if (change.IsSpoiltAnyway) return {Ending::Unkept, "played on a spoilt save without a word"};
        // A spoilt value that is still stored as it was may simply not have been read, so that run
        // counts as played.
        if (isOverwritten(change, data)) return {Ending::Unkept, "the spoilt value was replaced without a word"};
    }
    return {Ending::Played, {}};
}

Outcome sort(const Change& change, const Finished& run, const fs::path& data) {
    // Comes before the crash test, since a killed run has status 137 and would pass for a crash.
    if (run.IsTimedOut) return {Ending::Hang, "still running at the time limit; last logged: " + run.LastLogLine()};
    if (run.Status > 128 || (run.Status != 0 && run.Status != 1))
        return {Ending::Crash, fmt::format("status {}; last logged: {}", run.Status, run.LastLogLine())};
    for (const Node& answer : run.Answers) {
        // Only the first failed command counts, as later ones may fail because of it.
        if (!answer.At("ok").AsBool()) return sortCommandFailure(change, run, answer.At("error").AsText());
    }
    if (run.Status != 0 || run.Answers.empty()) return {Ending::Other, fmt::format("status {}", run.Status)};
    return sortPlayed(change, run, data);
}

Finished readFinished(const fs::path& folder, int status, bool isTimedOut) {
    Finished run{.Status = status, .IsTimedOut = isTimedOut, .Log = linesOf(BytesOf(folder / "log"))};
    for (const std::string& line : linesOf(BytesOf(folder / "answers"))) {
        try {
            run.Answers.push_back(ParseJson(line));
        } catch (const std::exception&) {
            // A line that does not parse becomes a failed answer without the broken-content
            // prefix, so it is sorted as stuck unless an earlier rule applies.
            run.Answers.push_back(ParseJson(fmt::format(R"({{"ok":false,"error":"an answer is not JSON"}})")));
        }
    }
    return run;
}

struct Running {
    int Run;
    // Points into the caller's list of changes, which must stay in place until the run has ended.
    const Change* Made;
    pid_t Id;
    Clock::time_point Start;
};

/// Gives its status, or nothing while it runs. One past its time is killed.
std::optional<std::pair<int, bool>> reap(const Running& running, const RunSettings& settings) {
    int status = 0;
    // WNOHANG makes this a poll: 0 means that the driver is still running. Once a status has been
    // given the process is gone, so a run must not be reaped again.
    if (waitpid(running.Id, &status, WNOHANG) == 0) {
        const std::chrono::duration<double> age = Clock::now() - running.Start;
        if (age.count() < settings.LimitSeconds) return std::nullopt;
        kill(running.Id, SIGKILL);
        // Waits for the killed driver, so that it does not stay behind as a zombie.
        waitpid(running.Id, &status, 0);
        return std::pair{128 + SIGKILL, true};
    }
    // An exit with status 1 gives 1, and death by signal 11 gives 128 + 11 = 139, as in a shell.
    return std::pair{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), false};
}

}  // namespace

const std::vector<std::string>& EndingNames() {
    // Indexed by the number of an Ending, so the order here must be that of the enumerators.
    static const std::vector<std::string> kNames{"played", "broken", "stand-in", "set aside", "hang",
                                                 "crash",  "stuck",  "error",    "unkept",    "other"};
    return kNames;
}

fs::path RunFolder(const RunSettings& settings, int run) {
    return settings.Work / fmt::format("run-{}", run);
}

fs::path PlayUnchanged(const RunSettings& settings) {
    const Change unchanged{.Kind = "unchanged", .What = "the game as it is"};
    Outcome outcome;
    RunSettings alone = settings;
    // The folder must outlive RunAll, because the save is copied out of it below. The run number
    // -1 keeps it apart from the runs of a sweep, which count from 0.
    alone.Keeps = true;
    RunAll({unchanged}, -1, alone, [&](int, const Outcome& ended) { outcome = ended; });
    if (outcome.End != Ending::Played)
        throw std::runtime_error(fmt::format("The unchanged game does not play: {}: {}",
                                             EndingNames()[static_cast<int>(outcome.End)], outcome.Detail));
    const fs::path save = settings.Work / "unchanged.db";
    fs::copy_file(RunFolder(settings, -1) / "data/SaveFile.db", save, fs::copy_options::overwrite_existing);
    fs::remove_all(RunFolder(settings, -1));
    return save;
}

// Calls ended on the caller's own thread, one outcome at a time, so the callback needs no lock.
// Outcomes arrive in the order in which runs finish, not by run number.
void RunAll(const std::vector<Change>& changes, int first, const RunSettings& settings,
            const std::function<void(int run, const Outcome&)>& ended) {
    std::vector<Running> running;
    for (size_t next = 0; next < changes.size() || !running.empty();) {
        // At least one run is let in even when Jobs is 0 or less; otherwise nothing would start
        // and the loop would not end.
        while (next < changes.size() && std::ssize(running) < std::max(settings.Jobs, 1)) {
            const int run = first + static_cast<int>(next);
            const fs::path folder = RunFolder(settings, run);
            const fs::path content = prepare(changes[next], settings, folder);
            running.push_back({run, &changes[next], start(settings, content, folder), Clock::now()});
            ++next;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::erase_if(running, [&](const Running& each) {
            const auto status = reap(each, settings);
            if (!status) return false;
            const fs::path folder = RunFolder(settings, each.Run);
            // Sorting reads the data folder, so it has to come before the folder is removed.
            ended(each.Run, sort(*each.Made, readFinished(folder, status->first, status->second), folder / "data"));
            if (!settings.Keeps) fs::remove_all(folder);
            return true;
        });
    }
}

}  // namespace fuzz
