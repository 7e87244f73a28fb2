/*
 * Registers the race's content fields together with the conditions they must meet, and answers
 * lookups by round, level, place and user. The conditions carry the lookups: picking the nearest
 * or last entry needs a list that is not empty, and a round is read through its Toplist without a
 * null check. Out-of-range rounds and places are clamped, while user lookups give null.
 */
#include "live/race/data_race_event.h"

#include <algorithm>

namespace race {
namespace {

// Clamps the index into the list: with three entries, 7 gives entry 2 and -1 gives entry 0. The
// list must not be empty, since the upper bound would then be -1, below the lower one. The result
// refers into the list and lasts only as long as that entry.
template <class T>
const T& nearestEntry(const std::vector<T>& list, int index) {
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

void DataRewardResource::Describe(Fields<DataRewardResource>& fields) {
    fields.Add("Type", &DataRewardResource::Type)
        .Add("sprites", &DataRewardResource::sprites)
        .Require([](const DataRewardResource& resource) { return !resource.sprites.empty(); },
                 "a reward needs sprites");
}

const Sprite& DataRewardResource::SpriteFor(int place) const {
    return nearestEntry(sprites, place);
}

void DataToplist::ToplistInfo::Describe(Fields<ToplistInfo>& fields) {
    fields.Add("Orders", &ToplistInfo::Orders)
        .Require([](const ToplistInfo& list) { return list.Orders.size() >= 2; },
                 "a top list needs two places or more");
}

void DataToplist::Describe(Fields<DataToplist>& fields) {
    fields.Add("Levels", &DataToplist::Levels)
        .Require([](const DataToplist& script) { return !script.Levels.empty(); }, "Levels needs a top list");
}

// With three entries, level 2 gives the last one and level 3 is past the end: the last entry again
// if the flag is set, otherwise null. A negative level is treated the same way, so it gives the
// last entry, not the first.
const DataToplist::ToplistInfo* DataToplist::GetToplist(int level, bool useLastElementIfNull) const {
    if (level >= 0 && level < std::ssize(Levels)) return &Levels[level];
    return useLastElementIfNull ? &Levels.back() : nullptr;
}

void DataRaceEvent::RewardInfo::Describe(Fields<RewardInfo>& fields) {
    fields.Add("Resource", &RewardInfo::Resource).Add("Value", &RewardInfo::Value);
}

// Toplist is dereferenced without a check by GetToplist and hasUserForEveryPlace, and the manager
// takes the front of Rewards, so both must be present.
void DataRaceEvent::RoundInfo::Describe(Fields<RoundInfo>& fields) {
    fields.Add("Toplist", &RoundInfo::Toplist)
        .Add("Rewards", &RoundInfo::Rewards)
        .Require([](const RoundInfo& round) { return round.Toplist && !round.Rewards.empty(); },
                 "a round needs a Toplist and Rewards");
}

// Order is left out because it is worked out at run time, not read from content.
void DataRaceEvent::UserInfo::Describe(Fields<UserInfo>& fields) {
    fields.Add("Id", &UserInfo::Id).Add("IsPlayer", &UserInfo::IsPlayer);
}

void DataRaceEvent::Describe(Fields<DataRaceEvent>& fields) {
    fields.Add("NextRoundAfterLevel", &DataRaceEvent::NextRoundAfterLevel)
        .Add("ShowPopupFrequency", &DataRaceEvent::ShowPopupFrequency)
        .Add("EventDurationHours", &DataRaceEvent::EventDurationHours)
        .Add("LevelCountOnPerRound", &DataRaceEvent::LevelCountOnPerRound)
        .Add("Rounds", &DataRaceEvent::Rounds)
        .Add("Users", &DataRaceEvent::Users)
        .Add("ToplistBarOtherUser", &DataRaceEvent::ToplistBarOtherUser)
        .Add("ToplistBarPlayer", &DataRaceEvent::ToplistBarPlayer)
        .Add("AvatarProgressMoveRange", &DataRaceEvent::AvatarProgressMoveRange)
        .Add("ProgressFillRange", &DataRaceEvent::ProgressFillRange)
        .Require([](const DataRaceEvent& data) { return !data.Rounds.empty(); }, "Rounds needs a round")
        .Require([](const DataRaceEvent& data) { return data.hasUserForEveryPlace(); },
                 "Users needs one entry more than the longest top list");
}

// Round -1, the value before any round has started, gives the first round.
const DataRaceEvent::RoundInfo& DataRaceEvent::GetRound(int round) const {
    return nearestEntry(Rounds, round);
}

// The flag concerns only the level; the round is clamped either way.
const DataToplist::ToplistInfo* DataRaceEvent::GetToplist(int round, int completedLevels,
                                                          bool useLastElementIfNull) const {
    return GetRound(round).Toplist->GetToplist(completedLevels, useLastElementIfNull);
}

const DataRaceEvent::UserInfo* DataRaceEvent::GetUser(int index) const {
    return index >= 0 && index < std::ssize(Users) ? &Users[index] : nullptr;
}

// The comparison is strict because the player's entry comes on top of one rival for each place.
// With five places and the player first, the last place takes Users[5], so six users are needed.
bool DataRaceEvent::hasUserForEveryPlace() const {
    const auto fits = [this](const DataToplist::ToplistInfo& list) { return list.Orders.size() < Users.size(); };
    return std::ranges::all_of(
        Rounds, [&](const RoundInfo& round) { return std::ranges::all_of(round.Toplist->Levels, fits); });
}

}  // namespace race
