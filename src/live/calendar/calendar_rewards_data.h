#pragma once

#include "live/rewards/reward.h"

/// One chest.
struct CalendarRewardData {
    static void Describe(Fields<CalendarRewardData>& fields);

    void CheckLevels(int maxDays) { day = std::clamp(day, 0, maxDays); }

    /// So many completed days of the month open it.
    int day = 0;
    Sprite chestIcon;
    Sprite chestIconCompleted;
    std::vector<RewardAmount> rewards;
};

struct MonthlyProgressData {
    static void Describe(Fields<MonthlyProgressData>& fields);

    /// Clamps the chests' days to the month's length in the current year.
    void CheckLevels();

    /// 1 is January.
    int month = 0;
    /// In their order on the bar.
    std::vector<CalendarRewardData> rewards;
};

class CalendarRewardsData : public Asset {
public:
    static void Describe(Fields<CalendarRewardsData>& fields);

    /// Empty when that kind has no entry.
    Ref<RewardResources> GetRewardResource(RewardType type) const;
    void UpdateMaxDays();

    Sprite lockedIcon;
    Sprite unlockedIcon;
    std::vector<MonthlyProgressData> monthlyProgressDatas;
    std::vector<Ref<RewardResources>> rewardResources;
};
