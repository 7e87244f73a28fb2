#pragma once

#include "live/leaderboard/leaderboard_country_type.h"
#include "platform/fields.h"
#include "platform/sprite.h"

namespace Corvane {

enum class LeaderboardRankType { None, Bronze, Silver, Gold, Platinum, Diamond, Master, Elite };
ENUM_NAMES(LeaderboardRankType, None, Bronze, Silver, Gold, Platinum, Diamond, Master, Elite)

struct LeaderboardRank {
    static void Describe(Fields<LeaderboardRank>& fields);

    LeaderboardRankType Type = LeaderboardRankType::None;
    Sprite Icon;
    /// A score above this moves the player to the next rank.
    float TotalValue = 0;
    /// A level's gain is at least MinValue and below MaxValue.
    int MinValue = 0;
    int MaxValue = 0;
};

/// One generated player.
struct LeaderboardUserInfo {
    static void Describe(Fields<LeaderboardUserInfo>& fields);

    std::string Name;
    LeaderboardCountryType CountryType = LeaderboardCountryType::UnitedStates;
};

struct LeaderboardCountry {
    static void Describe(Fields<LeaderboardCountry>& fields);

    LeaderboardCountryType Type = LeaderboardCountryType::UnitedStates;
    Sprite Icon;
};

class LeaderboardSettings : public Asset {
public:
    static void Describe(Fields<LeaderboardSettings>& fields);

    const std::vector<LeaderboardUserInfo>& GetAllUsers() const { return _users; }
    /// Lowest first.
    const std::vector<LeaderboardRank>& GetAllRanks() const { return _ranks; }

    Sprite ProfileIcon;
    std::map<LeaderboardCountryType, Sprite> Countries;

private:
    /// For content tools: where the list of players and the flags come from.
    std::string _textFilePath, _countriesImagePath;
    std::vector<LeaderboardUserInfo> _users;
    std::vector<LeaderboardRank> _ranks;
};

}  // namespace Corvane
