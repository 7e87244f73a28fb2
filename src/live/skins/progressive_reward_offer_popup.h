/*
 * Declares the popup that wires its two buttons in OnInit and rereads the manager's skins in
 * OnEnable.
 */
#pragma once

#include "framework/ui/popup.h"

class Button;
class Image;
class ProgressiveRewardManager;
class ProgressiveRewardOfferItemShow;

/// Offers the skin that was unlocked last, for an ad.
class ProgressiveRewardOfferPopup : public Corvane::IPopup {
public:
    static void Describe(Fields<ProgressiveRewardOfferPopup>& fields);
    void Construct(Ref<ProgressiveRewardManager> manager);

    void ClaimButtonClick();
    // Calls nothing on the manager, so declining claims no skin.
    void NoThanksButtonClick() { Hide(); }

private:
    void OnInit() override;
    void OnEnable() override;

    Ref<Button> _claimButton, _noThanksButton;
    Ref<Image> _icon;
    Ref<ProgressiveRewardOfferItemShow> _itemShow;
    Ref<ProgressiveRewardManager> _manager;
};
