#include <fmt/format.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "faults/fault_test.h"
#include "support/process.h"

namespace {

using Write = std::pair<std::string, std::string>;

/// A store logs each write as it begins it: "Saving SaveFile.db/Level = 2".
std::vector<Write> writesIn(const std::string& log) {
    constexpr std::string_view kStart = "Saving ", kMiddle = " = ";
    std::vector<Write> writes;
    std::istringstream lines(log);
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
        const size_t writes = round % 4 == 0 ? 0 : _dice.Int(1, Effort(15, 100));
        Eventually([&] { return writesIn(game.Errors()).size() >= writes || !game.IsRunning(); });
        std::this_thread::sleep_for(std::chrono::microseconds(_dice.Int(0, 100'000)));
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

        SavedValues withoutLast = expected;
        for (const auto& [key, json] : writes) {
            withoutLast = expected;
            expected[key] = json;
        }
        ASSERT_THAT(ReadSaved(), testing::AnyOf(expected, withoutLast)) << "kill " << round;
        Run("menu");
        Restart();
        expected = ReadSaved();
        Restart();
    }
    EXPECT_GT(writeCount, 0);
    Report(fmt::format("{} kills after {} writes", kills, writeCount));
}

}  // namespace
