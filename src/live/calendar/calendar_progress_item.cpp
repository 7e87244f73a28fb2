/*
 * Draws one chest of the bar and reports clicks on it with itself as the argument. Setup stores
 * the data and gives the locked look; showOpened, behind both Complete and Claimed, replaces that
 * look and so has to come after Setup. Apart from the hiding in OnCreate, the preview bubble is
 * opened and closed from outside through ShowRewards and HideRewards.
 */
#include "live/calendar/calendar_progress_item.h"

#include "live/calendar/calendar_reward_view.h"
#include "platform/canvas.h"

namespace {

/// The bubble of a chest beyond this day opens to the left, to stay on the screen.
constexpr int kLastCentredDay = 20;
// An x of 0.85 leaves 85 percent of the bubble's width to the left of its pivot.
constexpr Vec2 kLeftwardPivot{0.85f, 1};

}  // namespace

void CalendarProgressItem::Describe(Fields<CalendarProgressItem>& fields) {
    fields.Add("_lockedIcon", &CalendarProgressItem::_lockedIcon)
        .Add("_completeIcon", &CalendarProgressItem::_completeIcon)
        .Add("_levelText", &CalendarProgressItem::_levelText)
        .Add("_claimText", &CalendarProgressItem::_claimText)
        .Add("_icon", &CalendarProgressItem::_icon)
        .Add("_chest", &CalendarProgressItem::_chest)
        .Add("_button", &CalendarProgressItem::_button)
        .Add("_glowIcon", &CalendarProgressItem::_glowIcon)
        .Add("_rewardsGroup", &CalendarProgressItem::_rewardsGroup)
        .Add("_rewardsContents", &CalendarProgressItem::_rewardsContents)
        .Add("_rewardView", &CalendarProgressItem::_rewardView);
}

void CalendarProgressItem::OnCreate() {
    _button->OnClick.Add(this, &CalendarProgressItem::OnClick);
    HideRewards();
}

void CalendarProgressItem::Setup(const CalendarRewardData& data) {
    _data = data;
    _chest->Picture = data.chestIcon;
    _levelText->SetText(std::to_string(data.day));
    _icon->Picture = _lockedIcon;
    CalendarRewardView::List(data.rewards, _rewardView, _rewardsContents->Object());
    // Day 20 keeps the prefab's placement and day 21 is the first to be moved. Nothing here
    // restores the placement, so the item counts on being a new instance at Setup.
    if (data.day > kLastCentredDay) {
        _rewardsContents->SetPivot(kLeftwardPivot);
        _rewardsContents->SetAnchoredX(0);
    }
}

void CalendarProgressItem::showOpened(const std::string& caption, bool glows) {
    _levelText->SetText("");
    _icon->Picture = _completeIcon;
    _chest->Picture = _data.chestIconCompleted;
    _glowIcon->SetActive(glows);
    _claimText->SetText(caption);
}

void CalendarProgressItem::ShowRewards() {
    _rewardsGroup->SetActive(true);
}

void CalendarProgressItem::HideRewards() {
    _rewardsGroup->SetActive(false);
}
