/*
 * Runs the daily reward cycle from two saved values, the current day and the time of the last
 * claim; readiness and countdown are worked out from them at each call. Claim moves both values
 * on, pays, refreshes the view and then raises OnClaimed.
 */
#include "live/shop/daily_rewards_manager.h"

#include "framework/save/currency_manager.h"
#include "framework/save/save_manager.h"
#include "framework/skip_its/skip_its_manager.h"
#include "live/shop/daily_rewards_view.h"

void DailyRewardsSettings::Describe(Fields<DailyRewardsSettings>& fields) {
    fields.Add("_rewards", &DailyRewardsSettings::_rewards)
        .Require([](const DailyRewardsSettings& settings) { return settings._rewards.size() == kDays; },
                 "_rewards must hold one reward for each of the seven days");
}

DailyRewardsManager::DailyRewardsManager(Ref<DailyRewardsSettings> settings, Ref<Corvane::SaveManager> saveManager,
                                         Ref<Corvane::CurrencyManager> currencyManager,
                                         Ref<SkipItsManager> skipItsManager)
    : _settings(settings),
      _saveManager(saveManager),
      _currencyManager(currencyManager),
      _skipItsManager(skipItsManager) {
    // Day 8 means that all seven are claimed. Waiting for readiness as well keeps day 1 from
    // following day 7 within 24 hours.
    if (CurrentDay() > DailyRewardsSettings::kDays && IsRewardReady()) {
        SetCurrentDay(1);
        SetClaimedAt(DateTime());
    }
}

int DailyRewardsManager::CurrentDay() const {
    return _saveManager->LoadWithin(KEY_CURRENT_DAY, 1, 1);
}

void DailyRewardsManager::SetCurrentDay(int day) {
    _saveManager->Save(KEY_CURRENT_DAY, day);
}

DateTime DailyRewardsManager::ClaimedAt() const {
    return _saveManager->Load<DateTime>(KEY_CLAIMED_AT);
}

void DailyRewardsManager::SetClaimedAt(DateTime time) {
    _saveManager->Save(KEY_CLAIMED_AT, time);
}

double DailyRewardsManager::GetCountdown() const {
    // Negative once the day has passed: a claim 30 hours ago gives 24 - 30 = -6 hours, or -21600
    // seconds, which counts as ready.
    return (ClaimedAt().AddDays(1) - clocks::Now()).TotalSeconds();
}

DailyReward DailyRewardsManager::GetReward(int day) const {
    // The day must lie within 1 to 7, as at() throws outside the list.
    const RewardAmount& reward = _settings->RewardOf(day);
    return {_settings->GetRewardResources(reward.type), reward.amount};
}

void DailyRewardsManager::Claim(const DailyRewardsItemView& card) {
    if (card.Day != CurrentDay() || !IsRewardWaiting()) return;
    // Both values move on before UpdateView reads them, so after claiming day 3 that card shows as
    // claimed and card 4 counts down.
    SetCurrentDay(card.Day + 1);
    SetClaimedAt(clocks::Now());
    _settings->RewardOf(card.Day).Grant(*_currencyManager, *_skipItsManager);
    if (_view) _view->UpdateView();
    OnClaimed.Invoke();
}
