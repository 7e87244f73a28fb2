/*
 * Lists the fields of the leaderboard's content by name and adds a rule that the ranks must form a
 * ladder. The manager and the rank list rely on that rule when they take the first rank or divide
 * by a rank's width.
 */
#include "live/leaderboard/leaderboard_settings.h"

#include <algorithm>

namespace Corvane {

void LeaderboardRank::Describe(Fields<LeaderboardRank>& fields) {
    fields.Add("Type", &LeaderboardRank::Type)
        .Add("Icon", &LeaderboardRank::Icon)
        .Add("TotalValue", &LeaderboardRank::TotalValue)
        .Add("MinValue", &LeaderboardRank::MinValue)
        .Add("MaxValue", &LeaderboardRank::MaxValue);
}

void LeaderboardUserInfo::Describe(Fields<LeaderboardUserInfo>& fields) {
    fields.Add("Name", &LeaderboardUserInfo::Name).Add("CountryType", &LeaderboardUserInfo::CountryType);
}

void LeaderboardCountry::Describe(Fields<LeaderboardCountry>& fields) {
    fields.Add("Type", &LeaderboardCountry::Type).Add("Icon", &LeaderboardCountry::Icon);
}

void LeaderboardSettings::Describe(Fields<LeaderboardSettings>& fields) {
    // Looks for a neighbour that is not higher than the one before it and accepts the ranks if
    // there is none. Totals of 100, 300, 300 fail, since the third rank would have no width. The
    // size is tested separately because a list of one or none has no neighbours to find.
    const auto isLadder = [](const LeaderboardSettings& settings) {
        const auto& ranks = settings._ranks;
        return ranks.size() >= 2 &&
               std::ranges::adjacent_find(ranks, std::greater_equal(), &LeaderboardRank::TotalValue) == ranks.end();
    };
    fields.Add("_textFilePath", &LeaderboardSettings::_textFilePath)
        .Add("_countriesImagePath", &LeaderboardSettings::_countriesImagePath)
        .Add("ProfileIcon", &LeaderboardSettings::ProfileIcon)
        .Add("Countries", &LeaderboardSettings::Countries)
        .Add("_users", &LeaderboardSettings::_users)
        .Add("_ranks", &LeaderboardSettings::_ranks)
        .Require(isLadder, "_ranks needs two ranks or more, with rising totals");
}

}  // namespace Corvane
