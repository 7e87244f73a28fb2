/*
 * Checks the ranked leaderboard in two ways: by changing the score through its manager, and by
 * finishing levels and reading the rows on screen. The fixture writes a small ladder of three
 * ranks and four rivals whose level gain is fixed, so that scores and places can be worked out by
 * hand. Two tests without the fixture cover the lookup of a country from a region's name.
 */
#include <fmt/format.h>

#include "game/run_test.h"
#include "live/leaderboard/leaderboard_item.h"
#include "live/leaderboard/leaderboard_manager.h"
#include "live/leaderboard/leaderboard_rank_content.h"
#include "platform/canvas.h"
#include "platform/locale.h"

using namespace Corvane;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class Leaderboard : public RunTest {
protected:
    /// Four rivals; a level gains exactly `gain`.
    void OpenMenuWith(int score, int gain = 0) {
        // The text goes through fmt::format, so literal braces are doubled, while {0} and {1}
        // become the gain and the gain plus 1. The settings and the score are both written before
        // the menu opens.
        WriteContent("settings/leaderboard.yaml", fmt::format(R"(
_users: [{{Name: A}}, {{Name: B}}, {{Name: C}}, {{Name: D}}]
_ranks:
  - {{Type: Bronze, TotalValue: 1000, MinValue: {0}, MaxValue: {1}}}
  - {{Type: Silver, TotalValue: 3000, MinValue: {0}, MaxValue: {1}}}
  - {{Type: Gold, TotalValue: 4000}}
)",
                                                              gain, gain + 1));
        Run(fmt::format("put CurrencyLeaderboard {}", score));
        OpenMenu();
    }

    void EndLevel() {
        StartRun();
        Resolve<GameManager>()->GameCompleted();
        Run("until Continue");
    }

    Ref<LeaderboardManager> Manager() { return Resolve<LeaderboardManager>(); }
    LeaderboardRankType Rank() { return Manager()->GetActiveRank().Type; }

    /// From the top, as "1. 1000 medal" or "4. 300 you".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Inactive rows are included because some tests read them after the popup has given way to
        // the multiplier.
        for (const Ref<LeaderboardItem>& row : FindComponents<LeaderboardItem>(Include::Inactive)) {
            const bool hasMedal = row->Object().Find("Medal")->IsActive();
            rows.push_back(fmt::format("{}. {}{}{}", row->Order(), row->Value(), hasMedal ? " medal" : "",
                                       row->IsYou() ? " you" : ""));
        }
        return rows;
    }
};

TEST_F(Leaderboard, MovesOneRankForEachScoreAboveTheTotalAndStopsAtTheLast) {
    OpenMenuWith(0);
    Manager()->AddValue(1000);
    EXPECT_EQ(Rank(), LeaderboardRankType::Bronze);
    EXPECT_EQ(Manager()->GetActiveUserOrder(), 2) << "a tie goes to the rival";
    // The score is now 10000, above the totals of both Bronze and Silver, but one call moves up
    // one rank only. The next point brings Gold.
    Manager()->AddValue(9000);
    EXPECT_EQ(Rank(), LeaderboardRankType::Silver);
    // The rivals are spread evenly between the total of the rank below and that of their own: from
    // 1000 to 3000 in four steps of 500.
    EXPECT_THAT(Manager()->GetRandomFakeUserValues(4), testing::UnorderedElementsAre(1500, 2000, 2500, 3000));
    Manager()->AddValue(1);
    // 10001 minus 2 leaves 9999, which is still above Gold's 4000, and there is no further rank to
    // move to.
    Manager()->RemoveValue(2);

    Restart();
    OpenMenu();
    EXPECT_EQ(Rank(), LeaderboardRankType::Gold);
    EXPECT_EQ(Manager()->GetActiveUser().Value, 9999);
    EXPECT_EQ(Manager()->GetAllUsers().size(), 5u);
}

TEST_F(Leaderboard, BringsASavedRankThatTheLadderLacksIntoRange) {
    Run("put LeaderboardActiveRank 99");
    OpenMenuWith(0);
    EXPECT_EQ(Rank(), LeaderboardRankType::Gold);
}

TEST(LeaderboardCountries, AreFoundByTheRegionsEnglishName) {
    using enum LeaderboardCountryType;
    // Accents, spaces and hyphens do not prevent a match, and an ampersand stands for "And". A
    // name that is not found gives UnitedStates.
    const std::pair<const char*, LeaderboardCountryType> cases[] = {{"France", France},
                                                                    {"United Arab Emirates", UnitedArabEmirates},
                                                                    {"São Tomé & Príncipe", SaoTomeAndPrincipe},
                                                                    {"Guinea-Bissau", GuineaBissau},
                                                                    {"Atlantis", UnitedStates},
                                                                    {"", UnitedStates}};
    for (const auto& [name, type] : cases) EXPECT_EQ(LeaderboardManager::GetCountryTypeFromName(name), type) << name;
    EXPECT_EQ(static_cast<int>(UnitedStates), 186);
}

TEST(LeaderboardCountries, AreEachReachedByARegionOfTheDevice) {
    std::set<LeaderboardCountryType> reached;
    // Tries all 676 pairs of letters. Pairs that are no region do no harm, since they can only add
    // a country the lookup returns anyway.
    for (char first = 'A'; first <= 'Z'; ++first) {
        for (char second = 'A'; second <= 'Z'; ++second) {
            locale::Use(fmt::format("en_{}{}", first, second));
            reached.insert(LeaderboardManager::GetCountryTypeFromName(locale::RegionName()));
        }
    }
    locale::Use("");
    for (const auto type : EnumValues<LeaderboardCountryType>()) EXPECT_TRUE(reached.contains(type)) << EnumName(type);
}

TEST_F(Leaderboard, TheRowClimbsAndThePopupGivesWayToTheMultiplier) {
    OpenMenuWith(300, 500);
    EndLevel();
    Run("until Multiplier");
    // 300 plus 500 makes 800, which lifts the player from fourth place to second, past 500 and
    // 750. Nobody taps Continue here: after a climb the popup leaves by itself.
    EXPECT_THAT(Rows(), ElementsAre("1. 1000 medal", "2. 800 medal you", "3. 750 medal", "4. 500", "5. 250"));
}

TEST_F(Leaderboard, AGainThatKeepsThePlaceWaitsForThePlayer) {
    OpenMenuWith(300, 10);
    EndLevel();
    // 310 is still fourth, below 500. Without a climb the popup stays up, even after six seconds.
    Run("wait 6");
    EXPECT_THAT(Labels(), Contains("310"));
    Run("tap Continue\nuntil Multiplier 1");
}

TEST_F(Leaderboard, ANewRankIsAnnouncedAndRefillsTheRows) {
    OpenMenuWith(900, 700);
    EndLevel();
    Run("until \"New league!\"");
    EXPECT_THAT(Labels(), Contains("SILVER"));
    Run("until Multiplier");
    EXPECT_THAT(Rows(), ElementsAre("1. 3000 medal", "2. 2500 medal", "3. 2000 medal", "4. 1600 you", "5. 1500"));
}

TEST_F(Leaderboard, ClosingDuringTheClimbGoesOnOnceAndLeavesTheMenuPageRight) {
    OpenMenuWith(900, 700);
    // Visiting the pages first means they have already shown the score of 900, which they must
    // replace later.
    Run("tap RanksTab\nwait 0.2\ntap Leagues\nwait 0.2\ntap Close\nwait 0.2");
    EndLevel();
    // Continue is tapped while the row is still climbing. The last seven seconds give the popup's
    // own exit time to fire a second time, which would take the NextButton away.
    Run("wait 0.6\ntap Continue\nuntil NoThanks\nwait 1\ntap NoThanks\nuntil NextButton\nwait 7");
    EXPECT_THAT(Buttons(), Contains("NextButton"));

    Run("menu\ntap RanksTab\nwait 0.2");
    EXPECT_THAT(Rows(), ElementsAre("1. 3000 medal", "2. 2500 medal", "3. 2000 medal", "4. 1600 you", "5. 1500"));
    Run("tap Leagues\nwait 0.2");
    EXPECT_THAT(Labels(), IsSupersetOf({"SILVER", "1600", "3000"}));
    EXPECT_THAT(Labels(), Not(Contains("900")));
    // This agrees with three ranks placed at 0, 0.5 and 1: the score of 1600 is 600 of the 2000
    // points from Silver's start to its total, and 0.5 + 0.3 * 0.5 = 0.65.
    EXPECT_FLOAT_EQ(FindComponent<LeaderboardRankProgressBar>()->GetComponent<Slider>()->Value(), 0.65f);
}

}  // namespace
