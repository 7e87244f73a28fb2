/*
 * Checks that the fuzz runner gives each run of the game the right Ending. The fixture points the
 * settings at the built driver, the game's content and a temporary work folder. A test lists its
 * changes, RunEach plays them, and the outcomes are compared by their place in that list.
 */
#include <gmock/gmock.h>

#include "fuzz/runs.h"
#include "support/process.h"
#include "support/temporary_folder.h"

namespace {

using namespace fuzz;
using testing::HasSubstr;

class FuzzSortingTest : public testing::Test {
protected:
    FuzzSortingTest() {
        Settings.Driver = BuiltProgram("whirlcord-drive");
        Settings.Content = GameContentFolder();
        Settings.Work = Work.Path();
    }

    Change Changed(const std::string& file, std::string text) {
        // The text is the whole new content of the file, not a patch, so callers pass the original
        // with their cut or addition already made.
        return {.Kind = "test", .What = file, .File = file, .Text = std::move(text)};
    }

    std::vector<Outcome> RunEach(const std::vector<Change>& changes) {
        // Sized beforehand and filled by run number, so outcomes[i] belongs to changes[i] in
        // whatever order the runs finish.
        std::vector<Outcome> outcomes(changes.size());
        RunAll(changes, 0, Settings, [&](int run, const Outcome& outcome) { outcomes[run] = outcome; });
        return outcomes;
    }

    TemporaryFolder Work;
    RunSettings Settings;
};

TEST_F(FuzzSortingTest, SortsARunOfEachPromisedEnd) {
    // The unchanged game is played first, and its result goes into the sources from which
    // StoredValue makes its change.
    const Sources sources(Settings.Content, PlayUnchanged(Settings));
    const std::string settings = BytesOf(Settings.Content / "settings/data_game.yaml");
    const std::string level = BytesOf(Settings.Content / "resources/Levels/JSON/Level_1.json");
    const std::string next = BytesOf(Settings.Content / "resources/Levels/JSON/Level_2.json");
    // The order here fixes the indices checked below. In the second change "Ropes:" has 6
    // characters, so adding 7 keeps one more after the colon and leaves the key without its value.
    const std::vector<Change> changes{
        Changed("settings/data_game.yaml", settings + "# A note that changes nothing\n"),
        Changed("settings/data_game.yaml", settings.substr(0, settings.find("Ropes:") + 7)),
        Changed("resources/Levels/JSON/Level_1.json", level.substr(0, level.size() / 2)),
        StoredValue(sources, "not JSON", "CurrencyMoney", "{abc"),
        // Built as the played level ends.
        Changed("resources/Levels/JSON/Level_2.json", next.substr(0, next.size() / 2)),
    };
    const std::vector<Outcome> outcomes = RunEach(changes);

    EXPECT_EQ(outcomes[0].End, Ending::Played) << outcomes[0].Detail;
    EXPECT_EQ(outcomes[1].End, Ending::Broken) << outcomes[1].Detail;
    EXPECT_THAT(outcomes[1].Detail, HasSubstr("settings/data_game.yaml:"));
    // Half a level file does not count as broken content: the game plays another level in its
    // place, and the detail names the one replaced.
    EXPECT_EQ(outcomes[2].End, Ending::StandIn) << outcomes[2].Detail;
    EXPECT_THAT(outcomes[2].Detail, HasSubstr("in place of Level_1"));
    EXPECT_EQ(outcomes[3].End, Ending::SetAside) << outcomes[3].Detail;
    EXPECT_EQ(outcomes[4].End, Ending::StandIn) << outcomes[4].Detail;
    EXPECT_THAT(outcomes[4].Detail, HasSubstr("Cannot build Levels/JSON/Level_2.json"));
}

TEST_F(FuzzSortingTest, ARunPastItsTimeIsAHang) {
    // A hundredth of a second is too short for any play, so even the unchanged game must be sorted
    // as a hang.
    Settings.LimitSeconds = 0.01;
    const std::vector<Outcome> outcomes = RunEach({Change{.Kind = "none", .What = "the game as it is"}});
    EXPECT_EQ(outcomes[0].End, Ending::Hang) << outcomes[0].Detail;
}

}  // namespace
