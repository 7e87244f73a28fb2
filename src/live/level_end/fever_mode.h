#pragma once

#include "framework/ui/popup.h"
#include "platform/task.h"

class Button;
class Label;
class SignalBus;

namespace Corvane {
class GameManager;
class IAdvertisement;
}  // namespace Corvane

class FeverModeSO : public Asset {
public:
    static void Describe(Fields<FeverModeSO>& fields);

    /// A run that ends at an earlier box gets no offer.
    int FeverBoxStartIndex = 2;
    int DeleteLineCount = 3;
};

/// Ends a run at a box: at once, or by way of the fever popup, which it opens only once.
class LevelEndFeverMode : public Component {
public:
    static void Describe(Fields<LevelEndFeverMode>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager);

    void CheckFeverMode(int collideIndex);

private:
    Ref<FeverModeSO> _feverModeData;
    bool _popUpActivatedOnce = false;

    Ref<SignalBus> _signalBus;
    Ref<Corvane::GameManager> _gameManager;
};

/// An ad offer with a countdown over a paused run. However it ends, the level is completed when it has gone.
class FeverModePopUp : public Corvane::IPopup {
public:
    static void Describe(Fields<FeverModePopUp>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager,
                   Ref<Corvane::IAdvertisement> advertisement);

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    Task countDown(CancelToken token);
    void pulseHeart();
    void onRewardedClick();
    void close();

    Ref<Button> _buttonNoThanks;
    Ref<Button> _buttonRewarded;
    float _delayNoThanks = 2;
    /// The countdown's seconds.
    int _timeStart = 0;
    Ref<SceneObject> _heartTransform;
    Ref<Label> _timerTMP;

    Ref<SignalBus> _signalBus;
    Ref<Corvane::GameManager> _gameManager;
    Ref<Corvane::IAdvertisement> _advertisement;
    CancelSource _countdown;
};
