/*
 * Offers a fever mode for a rewarded ad before the game is completed. The check at the level's end
 * either completes the game at once or pauses it and sends a signal, on which the popup shows
 * itself. The countdown, the refusal and the ad's result all lead to hiding the popup, and hiding
 * it completes the game.
 */
#include "live/level_end/fever_mode.h"

#include "common/signals/reward_signals.h"
#include "framework/facades/advertisement.h"
#include "framework/flow/game_manager.h"
#include "live/offers/offer_buttons.h"
#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "platform/tween.h"

namespace {

constexpr float kHeartScale = 1.25f;
constexpr float kHeartSeconds = 0.25f;

}  // namespace

void FeverModeSO::Describe(Fields<FeverModeSO>& fields) {
    fields.Add("FeverBoxStartIndex", &FeverModeSO::FeverBoxStartIndex)
        .Add("DeleteLineCount", &FeverModeSO::DeleteLineCount);
}

void LevelEndFeverMode::Describe(Fields<LevelEndFeverMode>& fields) {
    fields.Add("_feverModeData", &LevelEndFeverMode::_feverModeData)
        .Operation("CheckFeverMode", &LevelEndFeverMode::CheckFeverMode);
}

void LevelEndFeverMode::Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager) {
    _signalBus = signalBus;
    _gameManager = gameManager;
}

void LevelEndFeverMode::CheckFeverMode(int collideIndex) {
    // With a start index of 5, box 4 completes the game at once and box 5 opens the popup. After
    // the popup has been opened, a further call completes the game whatever the index.
    if (collideIndex < _feverModeData->FeverBoxStartIndex || _popUpActivatedOnce) return _gameManager->GameCompleted();
    _popUpActivatedOnce = true;
    _gameManager->GamePaused();
    _signalBus->Fire<FeverModePopUpActivateSignal>();
}

void FeverModePopUp::Describe(Fields<FeverModePopUp>& fields) {
    fields.Add("_buttonNoThanks", &FeverModePopUp::_buttonNoThanks)
        .Add("_buttonRewarded", &FeverModePopUp::_buttonRewarded)
        .Add("_delayNoThanks", &FeverModePopUp::_delayNoThanks)
        .Add("_timeStart", &FeverModePopUp::_timeStart)
        .Add("_heartTransform", &FeverModePopUp::_heartTransform)
        .Add("_timerTMP", &FeverModePopUp::_timerTMP);
}

void FeverModePopUp::Construct(Ref<SignalBus> signalBus, Ref<Corvane::GameManager> gameManager,
                               Ref<Corvane::IAdvertisement> advertisement) {
    _signalBus = signalBus;
    _gameManager = gameManager;
    _advertisement = advertisement;
    // The signal is the only link to LevelEndFeverMode, so the popup must be constructed before
    // the check runs.
    signalBus->Subscribe<FeverModePopUpActivateSignal>(this, [this] { Show(); });
}

void FeverModePopUp::OnInit() {
    _buttonRewarded->OnClick.Add(this, &FeverModePopUp::onRewardedClick);
    _buttonNoThanks->OnClick.Add(this, &FeverModePopUp::close);
}

void FeverModePopUp::OnShow() {
    offer_buttons::Breathe(*_buttonRewarded);
    offer_buttons::RevealAfter(*_buttonNoThanks, _delayNoThanks);
    countDown(_countdown.Renew());
}

// The one place where the popup completes the game, so a new way of closing it needs only to hide
// it.
void FeverModePopUp::OnHide() {
    _countdown.Cancel();
    tween::Kill(_buttonRewarded->Object());
    _gameManager->GameCompleted();
}

Task FeverModePopUp::countDown(CancelToken token) {
    // A start of 3 shows 3, 2 and 1 for one delay each and then hides the popup; 0 is never shown.
    for (int left = _timeStart; left >= 1; --left) {
        _timerTMP->SetText(std::to_string(left));
        pulseHeart();
        co_await Delay(1, token);
    }
    Hide();
}

void FeverModePopUp::pulseHeart() {
    // Ends a pulse that may still be running, so that two tweens do not drive the same scale.
    tween::Kill(_heartTransform);
    tween::Scale(_heartTransform, kHeartScale, kHeartSeconds).From(Vec3(1)).Yoyo(2);
}

void FeverModePopUp::onRewardedClick() {
    // Otherwise the time could run out behind the ad, and the game would be completed before the
    // result is known.
    _countdown.Cancel();
    const auto onResult = [popup = Ref(this)](Corvane::RewardedState result) {
        // The ad may outlast the popup, so the reference is tested before use.
        if (!popup) return;
        // Sent before close, so that the fever mode is announced before GameCompleted is called.
        // Any other result just closes the popup, without the reward.
        if (result == Corvane::RewardedState::OnSuccess) popup->_signalBus->Fire<FeverModeActivateSignal>();
        popup->close();
    };
    _advertisement->ShowRewarded(onResult, "fever_mode");
}

void FeverModePopUp::close() {
    _countdown.Cancel();
    // The popup may already be hidden when the ad's result arrives, and a second Hide is avoided
    // here.
    if (IsShown()) Hide();
}
