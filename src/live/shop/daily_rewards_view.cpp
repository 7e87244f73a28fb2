/*
 * Draws the daily reward cards and passes their clicks to the manager. On creation the view
 * numbers its cards from 1 and fills in the rewards; UpdateView then picks a state for each card
 * by comparing its day with the manager's current one. A card turns its state into pictures, tint
 * and visible parts, and runs its own countdown as a coroutine. After a successful claim the
 * manager calls UpdateView, which closes the loop.
 */
#include "live/shop/daily_rewards_view.h"

#include <fmt/format.h>

#include "common/utilities/game_utilities.h"
#include "live/shop/daily_rewards_manager.h"
#include "platform/canvas.h"

namespace {

constexpr float kClaimedAlpha = 0.5f;

}  // namespace

void DailyRewardsItemView::Describe(Fields<DailyRewardsItemView>& fields) {
    using View = DailyRewardsItemView;
    fields.Add("_button", &View::_button)
        .Add("_textDay", &View::_textDay)
        .Add("_textDuration", &View::_textDuration)
        .Add("_textReward", &View::_textReward)
        .Add("_containerDuration", &View::_containerDuration)
        .Add("_tick", &View::_tick)
        .Add("_containerReady", &View::_containerReady)
        .Add("_containerReward", &View::_containerReward)
        .Add("_iconReward", &View::_iconReward)
        .Add("_backgroundDefault", &View::_backgroundDefault)
        .Add("_backgroundReady", &View::_backgroundReady)
        .Add("_colorClaimed", &View::_colorClaimed)
        .Add("_onClick", &View::OnClick)
        .NeedsOn<Image>("_button", &View::_button);
}

void DailyRewardsItemView::OnCreate() {
    _button->OnClick.Add(this, [this] {
        // The button stays interactable for days ahead and during a countdown, so readiness is
        // tested here.
        if (_isReady) OnClick.Invoke();
    });
}

void DailyRewardsItemView::SetReward(int day, const DailyReward& reward) {
    Day = day;
    _textDay->SetText(fmt::format("Day {}", day));
    _textReward->SetText(Corvane::GameUtilities::ChangeMoneyFormat(reward.amount) + "x");
    // Needs resources to be set, so the settings must have an entry for this reward's type.
    _iconReward->Picture = reward.resources->icon;
}

void DailyRewardsItemView::SetState(State state) {
    // Ends a countdown left from an earlier state, which would otherwise go on writing the
    // duration text.
    _countdown.Cancel();
    const bool isClaimed = state == State::Claimed;
    _isReady = state == State::Ready;
    _button->Interactable = !isClaimed;
    _button->GetComponent<Image>()->Picture = _isReady ? _backgroundReady : _backgroundDefault;
    _textDay->Tint = isClaimed ? _colorClaimed : Color();
    _containerDuration->SetActive(state == State::Countdown);
    _tick->SetActive(isClaimed);
    _containerReward->Alpha = isClaimed ? kClaimedAlpha : 1;
    if (_containerReady) _containerReady->SetActive(_isReady);
}

void DailyRewardsItemView::SetCountdown(double seconds) {
    // The state has to come first, because SetState cancels the countdown source; Renew then
    // supplies the token for the new run.
    SetState(State::Countdown);
    countDown(seconds, _countdown.Renew());
}

Task DailyRewardsItemView::countDown(double seconds, CancelToken token) {
    // In the very moment of a claim a whole day is left, whose hours part would read 00.
    constexpr double kLongest = 24 * 60 * 60 - 1;
    // A full day of 86400 seconds is cut to 86399, which is 23 hours, 59 minutes and 59 seconds. A
    // negative start writes no text at all.
    for (seconds = std::min(seconds, kLongest); seconds >= 0; --seconds) {
        _textDuration->SetText(TimeSpan::FromSeconds(seconds).ClockText());
        co_await Delay(1, token);
    }
}

void DailyRewardsView::Describe(Fields<DailyRewardsView>& fields) {
    fields.Add("_views", &DailyRewardsView::_views);
}

void DailyRewardsView::Construct(Ref<DailyRewardsManager> manager) {
    _manager = manager;
    manager->SetView(this);
}

void DailyRewardsView::OnCreate() {
    int day = 0;
    for (const Ref<DailyRewardsItemView>& card : _views) {
        ++day;
        card->SetReward(day, _manager->GetReward(day));
        // The card is captured by value, so each handler keeps its own card after the loop has
        // moved on.
        card->OnClick.Add(this, [this, card] { _manager->Claim(*card); });
    }
}

void DailyRewardsView::UpdateView() {
    using enum DailyRewardsItemView::State;
    const int today = _manager->CurrentDay();
    for (const Ref<DailyRewardsItemView>& card : _views) {
        // With today at 3, cards 1 and 2 are claimed, card 3 is ready or counting down, and later
        // cards are default. With today at 8, cards 1 to 7 are all claimed.
        if (card->Day != today) {
            card->SetState(card->Day < today ? Claimed : Default);
        } else if (_manager->IsRewardReady()) {
            card->SetState(Ready);
        } else {
            card->SetCountdown(_manager->GetCountdown());
        }
    }
}
