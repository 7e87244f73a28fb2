/*
 * Fills the rewards popup and closes it from its continue button. SetupRewards belongs before
 * Show, as CalendarProgressBar has it, or the popup would still hold the previous chest's lines.
 */
#include "live/calendar/calendar_rewards_popup.h"

#include "live/calendar/calendar_reward_view.h"
#include "live/calendar/calendar_rewards_data.h"
#include "platform/canvas.h"

void CalendarRewardsPopup::Describe(Fields<CalendarRewardsPopup>& fields) {
    fields.Add("_rewardContents", &CalendarRewardsPopup::_rewardContents)
        .Add("_continueButton", &CalendarRewardsPopup::_continueButton)
        .Add("_rewardView", &CalendarRewardsPopup::_rewardView)
        .Add("_chestIcon", &CalendarRewardsPopup::_chestIcon);
}

void CalendarRewardsPopup::OnInit() {
    _continueButton->OnClick.Add(this, [this] { Hide(); });
}

void CalendarRewardsPopup::SetupRewards(const CalendarRewardData& chest) {
    CalendarRewardView::List(chest.rewards, _rewardView, *_rewardContents);
    // The popup stands for a chest that has been opened, so it takes the completed picture and not
    // the closed one.
    _chestIcon->Picture = chest.chestIconCompleted;
}
