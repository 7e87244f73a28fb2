/*
 * Names the fields of the chest data and keeps the chests' days within their months. UpdateMaxDays
 * walks the months, and each one passes its own length down to its chests.
 */
#include "live/calendar/calendar_rewards_data.h"

#include "live/calendar/calendar_days.h"

void CalendarRewardData::Describe(Fields<CalendarRewardData>& fields) {
    fields.Add("day", &CalendarRewardData::day)
        .Add("chestIcon", &CalendarRewardData::chestIcon)
        .Add("chestIconCompleted", &CalendarRewardData::chestIconCompleted)
        .Add("rewards", &CalendarRewardData::rewards);
}

void MonthlyProgressData::Describe(Fields<MonthlyProgressData>& fields) {
    fields.Add("month", &MonthlyProgressData::month).Add("rewards", &MonthlyProgressData::rewards);
}

void MonthlyProgressData::CheckLevels() {
    // In a 30-day month a chest of day 31 is moved to 30, while one of day 0 stays at 0. The data
    // is changed in place, so a day cut from 29 to 28 in February does not return to 29 in a leap
    // year.
    for (CalendarRewardData& chest : rewards) chest.CheckLevels(calendar::DaysIn(month));
}

void CalendarRewardsData::Describe(Fields<CalendarRewardsData>& fields) {
    fields.Add("lockedIcon", &CalendarRewardsData::lockedIcon)
        .Add("unlockedIcon", &CalendarRewardsData::unlockedIcon)
        .Add("monthlyProgressDatas", &CalendarRewardsData::monthlyProgressDatas)
        .Add("rewardResources", &CalendarRewardsData::rewardResources);
}

Ref<RewardResources> CalendarRewardsData::GetRewardResource(RewardType type) const {
    // The first entry of the type wins when there are duplicates. Entries must not be empty, since
    // the search reads their type.
    const auto found = std::ranges::find_if(rewardResources, [type](const auto& entry) { return entry->type == type; });
    return found != rewardResources.end() ? *found : nullptr;
}

void CalendarRewardsData::UpdateMaxDays() {
    for (MonthlyProgressData& month : monthlyProgressDatas) month.CheckLevels();
}
