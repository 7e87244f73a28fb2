/*
 * Shows the skin that was unlocked last against the one being worn, and lets the player claim or
 * decline it. Construct hands the popup to the manager, and OnEnable refreshes the picture and the
 * bonuses at each showing. After a click on the claim button the popup stays open until the
 * manager calls back.
 */
#include "live/skins/progressive_reward_offer_popup.h"

#include "framework/sound/game_sounds.h"
#include "live/skins/progressive_reward_manager.h"
#include "live/skins/progressive_reward_offer_item_show.h"
#include "platform/canvas.h"

void ProgressiveRewardOfferPopup::Describe(Fields<ProgressiveRewardOfferPopup>& fields) {
    fields.Add("_claimButton", &ProgressiveRewardOfferPopup::_claimButton)
        .Add("_noThanksButton", &ProgressiveRewardOfferPopup::_noThanksButton)
        .Add("_icon", &ProgressiveRewardOfferPopup::_icon)
        .Add("_itemShow", &ProgressiveRewardOfferPopup::_itemShow);
}

void ProgressiveRewardOfferPopup::Construct(Ref<ProgressiveRewardManager> manager) {
    _manager = manager;
    manager->SetOfferPopup(this);
}

void ProgressiveRewardOfferPopup::OnInit() {
    _claimButton->OnClick.Add(this, &ProgressiveRewardOfferPopup::ClaimButtonClick);
    _noThanksButton->OnClick.Add(this, &ProgressiveRewardOfferPopup::NoThanksButtonClick);
}

void ProgressiveRewardOfferPopup::OnEnable() {
    // A skin must have been unlocked before the popup is enabled, since its record is needed here;
    // the equipped one may be null.
    const ProgressiveReward& offered = *_manager->GetOldReward();
    _itemShow->SetItemTexts(_manager->GetEquipped(), offered);
    _icon->Picture = offered.ProgressiveIcon;
    game::GameSounds::POPUP_OPEN_ENDLEVELUNLOCK();
}

void ProgressiveRewardOfferPopup::ClaimButtonClick() {
    _manager->Claim(_manager->GetOldReward()->Type, [self = Ref(this)](bool) {
        // Hiding a popup that has gone would send the completed panel on a second time.
        if (!self || !self->IsShown()) return;
        self->Hide();
        game::GameSounds::REWARDED_ENDLEVELUNLOCK();
    });
}
