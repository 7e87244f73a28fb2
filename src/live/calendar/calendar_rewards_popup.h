#pragma once

#include "framework/ui/popup.h"

class Button;
class CalendarRewardView;
class Image;
struct CalendarRewardData;

/// Shows what an opened chest holds. Whoever shows it pays the rewards.
class CalendarRewardsPopup : public Corvane::IPopup {
public:
    static void Describe(Fields<CalendarRewardsPopup>& fields);

    void SetupRewards(const CalendarRewardData& chest);

private:
    void OnInit() override;

    Ref<SceneObject> _rewardContents;
    Ref<Button> _continueButton;
    Ref<CalendarRewardView> _rewardView;
    Ref<Image> _chestIcon;
};
