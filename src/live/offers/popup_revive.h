#pragma once

#include "live/offers/reward_offer_popup.h"

namespace game {

class DataGame;

/// Offers the stopped runner another go while a countdown runs, and answers with a ReviveEvent.
class PopupRevive : public RewardOfferPopup {
public:
    static void Describe(Fields<PopupRevive>& fields);
    void Construct(Ref<DataGame> dataGame);

    void ShowRevive();
    bool IsReadyPopup() const { return true; }

    /// Stops the countdown for good: if the ad fails, only the player ends the run.
    void OnClick() override;
    void OnNoThanksClick() override;

    Ref<Label> TextCountdown;  // optional
    Ref<SceneObject> UiHeart;  // optional

private:
    void OnUpdate() override;
    void OnHide() override;
    bool checkVisibility() override { return true; }

    void onLevelCreated();
    void onReviveActivated();
    void showTimer();
    void dispatch(bool result);

    Ref<DataGame> _dataGame;
    bool _isStarted = false;
    bool _isReviveActivated = false;
    float _timer = 0;
};

}  // namespace game
