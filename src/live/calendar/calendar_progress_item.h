#pragma once

#include "live/calendar/calendar_rewards_data.h"
#include "platform/component.h"
#include "platform/event.h"

class Button;
class CalendarRewardView;
class Image;
class Label;
class Rect;

/// A chest on the month's bar. It looks locked until Complete or Claimed is called.
class CalendarProgressItem : public Component {
public:
    static void Describe(Fields<CalendarProgressItem>& fields);

    void Setup(const CalendarRewardData& data);
    /// Reached, and waiting to be claimed.
    void Complete() { showOpened("CLAIM", true); }
    void Claimed() { showOpened("CLAIMED", false); }
    void ShowRewards();
    void HideRewards();

    const CalendarRewardData& Data() const { return _data; }

    Event<CalendarProgressItem&> onClicked;

private:
    void OnCreate() override;

    void OnClick() { onClicked.Invoke(*this); }
    void showOpened(const std::string& caption, bool glows);

    Sprite _lockedIcon, _completeIcon;
    Ref<Label> _levelText, _claimText;
    Ref<Image> _icon, _chest;
    Ref<Button> _button;
    Ref<SceneObject> _glowIcon;
    /// The bubble that previews the rewards.
    Ref<SceneObject> _rewardsGroup;
    Ref<Rect> _rewardsContents;
    Ref<CalendarRewardView> _rewardView;

    CalendarRewardData _data;
};
