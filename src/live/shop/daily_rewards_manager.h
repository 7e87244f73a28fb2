#pragma once

#include "live/rewards/reward.h"
#include "platform/date_time.h"
#include "platform/event.h"
#include "platform/service.h"

class DailyRewardsItemView;
class DailyRewardsView;

namespace Corvane {
class SaveManager;
}

/// Lists its own `_rewardResources`, so that the day cards can have pictures of their own.
class DailyRewardsSettings : public RewardResourcesSettings {
public:
    static constexpr int kDays = 7;

    static void Describe(Fields<DailyRewardsSettings>& fields);

    /// Days count from 1.
    const RewardAmount& RewardOf(int day) const { return _rewards.at(day - 1); }

private:
    std::vector<RewardAmount> _rewards;
};

struct DailyReward {
    Ref<RewardResources> resources;
    int amount = 0;
};

/// One reward every 24 hours, in a cycle of seven. A finished cycle starts over only when the app starts.
class DailyRewardsManager : public Service {
public:
    static constexpr const char* KEY_CURRENT_DAY = "DailyRewardsCurrentDay";
    static constexpr const char* KEY_CLAIMED_AT = "DailyRewardsClaimedAt";

    DailyRewardsManager(Ref<DailyRewardsSettings> settings, Ref<Corvane::SaveManager> saveManager,
                        Ref<Corvane::CurrencyManager> currencyManager, Ref<SkipItsManager> skipItsManager);

    /// The day whose reward is next; 8 once all are claimed.
    int CurrentDay() const;
    void SetCurrentDay(int day);
    DateTime ClaimedAt() const;
    void SetClaimedAt(DateTime time);

    /// 24 hours have passed since the last claim.
    bool IsRewardReady() const { return GetCountdown() <= 0; }
    /// It is time, and the cycle has a day left.
    bool IsRewardWaiting() const { return IsRewardReady() && CurrentDay() <= DailyRewardsSettings::kDays; }
    /// In seconds.
    double GetCountdown() const;
    DailyReward GetReward(int day) const;

    /// Pays only for the current day, and only when it is ready.
    void Claim(const DailyRewardsItemView& card);
    void SetView(Ref<DailyRewardsView> view) { _view = view; }

    Event<> OnClaimed;

private:
    Ref<DailyRewardsSettings> _settings;
    Ref<Corvane::SaveManager> _saveManager;
    Ref<Corvane::CurrencyManager> _currencyManager;
    Ref<SkipItsManager> _skipItsManager;
    Ref<DailyRewardsView> _view;
};
