/*
 * Fills reward lines with an icon, a title and an amount. List is the entry point: it clears the
 * parent, then makes a copy of the line for each reward, and the copy looks up its own picture and
 * title by reward type.
 */
#include "live/calendar/calendar_reward_view.h"

#include "live/rewards/reward.h"
#include "platform/canvas.h"

void CalendarRewardView::Describe(Fields<CalendarRewardView>& fields) {
    fields.Add("_icon", &CalendarRewardView::_icon)
        .Add("_textTitle", &CalendarRewardView::_textTitle)
        .Add("_textDescription", &CalendarRewardView::_textDescription);
}

void CalendarRewardView::List(const std::vector<RewardAmount>& rewards, const Ref<CalendarRewardView>& line,
                              SceneObject& parent) {
    for (const Ref<SceneObject>& earlier : parent.Children()) {
        // The destroyed line may stay until the frame's end, so it is hidden now to keep it from
        // showing beside the new ones.
        earlier->SetActive(false);
        Destroy(earlier);
    }
    for (const RewardAmount& reward : rewards) Instantiate(line, parent)->show(reward);
}

void CalendarRewardView::show(const RewardAmount& reward) {
    // A type without resources leaves the icon and title as they are in the prefab; the amount is
    // still written.
    if (const auto look = _resources->GetRewardResources(reward.type)) SetIcon(look->icon).SetTitle(look->title);
    SetDescription(std::to_string(reward.amount));
}

CalendarRewardView& CalendarRewardView::SetIcon(const Sprite& icon) {
    _icon->Picture = icon;
    return *this;
}

CalendarRewardView& CalendarRewardView::SetTitle(const std::string& title) {
    _textTitle->SetText(title);
    return *this;
}

CalendarRewardView& CalendarRewardView::SetDescription(const std::string& description) {
    _textDescription->SetText(description);
    return *this;
}
