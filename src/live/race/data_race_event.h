#pragma once

#include "live/rewards/reward.h"

namespace race {

class DataRewardResource : public Asset {
public:
    static void Describe(Fields<DataRewardResource>& fields);

    /// The picture for a place, counted from 0; the last one serves for the places beyond.
    const Sprite& SpriteFor(int place) const;

    RewardType Type = RewardType::Undefined;
    std::vector<Sprite> sprites;
};

/// The script of a round: the standings for each number of levels that the player has completed in it.
class DataToplist : public Asset {
public:
    /// In content, just its level count.
    struct OrderInfo {
        static OrderInfo FromContent(const Node& node) { return {FromNode<int>(node)}; }

        int LevelCount = 0;
        int userId = -1;
    };

    struct ToplistInfo {
        static void Describe(Fields<ToplistInfo>& fields);

        /// First place first.
        std::vector<OrderInfo> Orders;
    };

    static void Describe(Fields<DataToplist>& fields);

    const ToplistInfo* GetToplist(int level, bool useLastElementIfNull) const;

    std::vector<ToplistInfo> Levels;
};

class DataRaceEvent : public Asset {
public:
    static constexpr const char* KEY_ROUND_INFO = "RaceEventCurrentRound";
    /// Spelled as it is in players' saves.
    static constexpr const char* KEY_START_NEXT_ROUND_LEVEL = "RaveEventNextRoundLevel";
    static constexpr const char* KEY_REMAINLEVEL_TO_START = "RaceEventRemainToStart";
    static constexpr const char* KEY_UNCLAIMED_PLACE = "RaceEventUnclaimedPlace";
    static constexpr int TOPLIST_CAPACITY = 5;
    static constexpr std::string_view TextKey_RemainTime = "<remaintime>";

    struct RewardInfo {
        static void Describe(Fields<RewardInfo>& fields);

        Ref<DataRewardResource> Resource;
        int Value = 0;
    };

    struct RoundInfo {
        static void Describe(Fields<RoundInfo>& fields);

        Ref<DataToplist> Toplist;
        /// By place.
        std::vector<RewardInfo> Rewards;
    };

    struct UserInfo {
        static void Describe(Fields<UserInfo>& fields);

        int Id = 0;
        bool IsPlayer = false;
        /// The player's place, counted from 0, once a top list has been made.
        int Order = -1;
    };

    static void Describe(Fields<DataRaceEvent>& fields);

    /// A round beyond the list is the last one again.
    const RoundInfo& GetRound(int round) const;
    const DataToplist::ToplistInfo* GetToplist(int round, int completedLevels, bool useLastElementIfNull) const;
    const std::vector<RewardInfo>& GetRewards(int round) const { return GetRound(round).Rewards; }
    /// Null beyond the list.
    const UserInfo* GetUser(int index) const;

    /// The levels between two rounds, and the level of the first.
    int NextRoundAfterLevel = 1;
    /// A running round shows itself after every so many levels; with 0, only at its start.
    int ShowPopupFrequency = 2;
    float EventDurationHours = 0;
    int LevelCountOnPerRound = 0;
    std::vector<RoundInfo> Rounds;
    /// The player first. An id is a position in this list.
    std::vector<UserInfo> Users;
    Sprite ToplistBarOtherUser, ToplistBarPlayer;
    /// From and to, as a row's progress runs from 0 to 1.
    Vec2 AvatarProgressMoveRange{0}, ProgressFillRange{0, 1};

private:
    bool hasUserForEveryPlace() const;
};

}  // namespace race
