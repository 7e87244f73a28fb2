#pragma once

#include "framework/ui/popup.h"

class Button;
class Image;
class Label;
class ProgressiveRewardManager;

namespace game {

/// Presents the skin won at the finish. However it is closed, the completed panel then claims the skin.
class UIFinishRewardPopup : public Corvane::IPopup {
public:
    static void Describe(Fields<UIFinishRewardPopup>& fields);
    void Construct(Ref<ProgressiveRewardManager> manager) { _manager = manager; }

    void ClaimButtonClick();
    void NoThanksButtonClick();

private:
    void OnInit() override;
    void OnEnable() override;

    Ref<Image> _icon;
    Ref<Label> _title;  // optional
    Ref<Button> _noThanksButton;
    Ref<ProgressiveRewardManager> _manager;
};

}  // namespace game
