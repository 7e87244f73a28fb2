/*
 * Kills a separate game process with SIGKILL and checks what the next start makes of the data it
 * left. The first test follows the writes in the killed game's log and compares them with the
 * stores; the second kills it after it has set an unreadable value aside but before the player has
 * seen the notice. Both then start the fixture's own game on the same data folder, so that game is
 * restarted before another process uses the files.
 */
#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <sstream>
#include <thread>

#include "faults/fault_test.h"
#include "platform/stores/database.h"
#include "support/process.h"

using testing::Contains, testing::HasSubstr, testing::Not;

namespace {

using Write = std::pair<std::string, std::string>;

/// A store logs each write as it begins it: "Saving SaveFile.db/Level = 2".
std::vector<Write> writesIn(const std::string& log) {
    constexpr std::string_view kStart = "Saving ", kMiddle = " = ";
    std::vector<Write> writes;
    std::istringstream lines(log);
    // A last line without its newline was cut short by the kill, and getline reaches the end of
    // the stream on it, so it is dropped: "Saving a = 1\nSaving b" gives one write.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.starts_with(kStart)) continue;
        const size_t middle = line.find(kMiddle);
        writes.emplace_back(line.substr(kStart.size(), middle - kStart.size()), line.substr(middle + kMiddle.size()));
    }
    return writes;
}

class KillTest : public FaultTest {
protected:
    /// Gives the writes that the game had begun. Every fourth kill comes while it starts.
    std::vector<Write> PlayUntilKilled(int round) {
        Folder.Write("script", round % 2 == 0 ? "play 1000 accept" : "monkey 100000");
        Process game({BuiltProgram("whirlcord-drive"), "--verbose", "--data", Options.App.DataFolder, "--seed",
                      std::to_string(round), Folder.Path() / "script"});
        // With 0 the wait below is over at once, and the kill comes within a tenth of a second of
        // the launch.
        const size_t writes = round % 4 == 0 ? 0 : _dice.Int(1, Effort(15, 100));
        Eventually([&] { return writesIn(game.Errors()).size() >= writes || !game.IsRunning(); });
        std::this_thread::sleep_for(std::chrono::microseconds(_dice.Int(0, 100'000)));
        // This status shows that the game was still running; one that had ended by itself would
        // give another.
        EXPECT_EQ(game.Stop(SIGKILL), 128 + SIGKILL) << game.Output();
        return writesIn(game.Errors());
    }

private:
    Dice _dice;
};

TEST_F(KillTest, TheGameStartsAgainWithEveryCompletedWrite) {
    const int kills = Effort(4, 200);
    size_t writeCount = 0;
    SavedValues expected;
    for (int round = 0; round < kills; ++round) {
        const std::vector<Write> writes = PlayUntilKilled(round);
        writeCount += writes.size();

        // The kill can fall between the log line and the end of the write, so the last write may
        // be there or not. After A = 1 and A = 2, `expected` holds 2 and `withoutLast` holds 1.
        // With no writes both are the state before the round.
        SavedValues withoutLast = expected;
        for (const auto& [key, json] : writes) {
            withoutLast = expected;
            expected[key] = json;
        }
        ASSERT_THAT(ReadSaved(), testing::AnyOf(expected, withoutLast)) << "kill " << round;
        Run("menu");
        Restart();
        // Read again, because the start just made may have written values of its own.
        expected = ReadSaved();
        Restart();
    }
    EXPECT_GT(writeCount, 0);
    Report(fmt::format("{} kills after {} writes", kills, writeCount));
}

TEST_F(KillTest, AGameKilledBeforeTheNoticeWasSeenShowsItAtTheNextStart) {
    namespace fs = std::filesystem;
    const fs::path data = Options.App.DataFolder;
    struct Spoiling {
        const char* Form;
        std::function<void()> Spoil;
        std::function<bool()> IsKept;
    };
    const Spoiling spoilings[] = {
        {"random bytes for the file",
         [&] {
             // The standard fixes this engine's sequence, so the wreck is the same in every run.
             std::minstd_rand bytes(21);
             std::string wreck(12'000, 0);
             for (char& byte : wreck) byte = static_cast<char>(bytes());
             Folder.Write(data / "SaveFile.db", wreck);
         },
         [&] { return fs::exists(data / "SaveFile.db.unreadable-1"); }},
        {"a text for the money",
         [&] {
             stores::Database(data / "SaveFile.db", stores::Database::Access::ReadWrite)
                 .Write({.Values = {{"CurrencyMoney", stores::Stored{R"("abc")"}}}});
         },
         [&] { return Saved("CurrencyMoney.unreadable-1").AsText() == R"("abc")"; }},
    };
    const auto isTold = [this] {
        return Game().WaitUntil([&] { return testing::Value(Labels(), Contains(HasSubstr("could not be read"))); }, 5);
    };
    for (const Spoiling& spoiling : spoilings) {
        SCOPED_TRACE(spoiling.Form);
        StartOver();
        Run("put CurrencyMoney 250\nwait 0.1");
        Restart();
        spoiling.Spoil();

        // The script is a pipe, which holds the game alive between steps, so that it is killed within a quarter of a
        // second of setting the value aside.
        const fs::path script = Folder.Path() / "held";
        // mkfifo fails on a path that exists, as it does from the second spoiling on.
        fs::remove(script);
        ASSERT_EQ(mkfifo(script.c_str(), 0600), 0);
        // Opened for both directions, so that on Linux the call doesn't wait for a reader, and the
        // game meets no end of file while this end stays open.
        const int commands = open(script.c_str(), O_RDWR);
        Process game({BuiltProgram("whirlcord-drive"), "--data", data, script});
        // One command at a time: the next is sent only after the game has printed a line for the
        // last. At most 39 steps, or 9.75 seconds of waiting, are given for the error to appear.
        for (long steps = 1; steps < 40 && game.Errors().find("cannot be read") == std::string::npos; ++steps) {
            ASSERT_EQ(write(commands, "wait 0.25\n", 10), 10);
            ASSERT_TRUE(Eventually([&] { return std::ranges::count(game.Output(), '\n') == steps; })) << game.Errors();
        }
        EXPECT_EQ(game.Stop(SIGKILL), 128 + SIGKILL);
        close(commands);
        EXPECT_THAT(game.Errors(), HasSubstr("cannot be read"));
        // Proves that the kill came early enough for the notice to be still owed.
        EXPECT_THAT(game.Errors(), Not(HasSubstr("The player has seen")));

        EXPECT_TRUE(isTold()) << "at the start after the kill";
        Run("wait 8");
        Restart();
        Run("wait 2");
        EXPECT_THAT(Labels(), Not(Contains(HasSubstr("could not be read")))) << "once it has been seen";
        EXPECT_TRUE(spoiling.IsKept());
    }
}

}  // namespace
