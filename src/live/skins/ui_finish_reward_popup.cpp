/*
 * Shows the icon and title of the current finish skin with a sound, and hides on either button.
 */
#include "live/skins/ui_finish_reward_popup.h"

#include "framework/sound/game_sounds.h"
#include "live/skins/progressive_reward_manager.h"
#include "platform/canvas.h"

namespace game {

void UIFinishRewardPopup::Describe(Fields<UIFinishRewardPopup>& fields) {
    fields.Add("_icon", &UIFinishRewardPopup::_icon)
        .Add("_title", &UIFinishRewardPopup::_title)
        .Add("_noThanksButton", &UIFinishRewardPopup::_noThanksButton)
        .Operation("ClaimButtonClick", &UIFinishRewardPopup::ClaimButtonClick);
}

void UIFinishRewardPopup::OnInit() {
    _noThanksButton->OnClick.Add(this, &UIFinishRewardPopup::NoThanksButtonClick);
}

void UIFinishRewardPopup::OnEnable() {
    // Without a skin the icon and title keep what they had, and the sound still plays.
    if (const ProgressiveReward* reward = _manager->GetCurrFinishReward()) {
        _icon->Picture = reward->Icon;
        if (_title) _title->SetText(reward->title);
    }
    GameSounds::REWARDED_FINISH();
}

// Claims nothing itself; it differs from NoThanksButtonClick only in the sound.
void UIFinishRewardPopup::ClaimButtonClick() {
    Hide();
    GameSounds::BUTTON_SHOPITEM_SELECTED();
}

void UIFinishRewardPopup::NoThanksButtonClick() {
    Hide();
    GameSounds::BUTTON_CLICK_NO_THANKS();
}

}  // namespace game
