/*
 * Runs the revive offer: ShowRevive starts a countdown, OnUpdate drains it, and dispatch closes
 * the popup with a ReviveEvent that is false on timeout or refusal. A tap on the offer only stops
 * the clock, and the positive answer follows when OnReviveActivated arrives. `_isStarted` marks a
 * running countdown, and a new level clears it.
 */
#include "live/offers/popup_revive.h"

#include <functional>

#include "common/extensions/scene_extensions.h"
#include "common/signals/level_signals.h"
#include "common/signals/player_signals.h"
#include "framework/sound/game_sounds.h"
#include "game/data/data_game.h"
#include "live/offers/reward_offer_data.h"
#include "platform/canvas/label.h"
#include "platform/clocks.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "platform/tween.h"

namespace game {
namespace {

constexpr float kHeartSwell = 0.3f;
constexpr float kHeartSeconds = 0.6f;
constexpr int kHeartBeats = 100;

}  // namespace

void PopupRevive::Describe(Fields<PopupRevive>& fields) {
    // It shows only the offer that content gives it, and never looks for another.
    fields.Add("TextCountdown", &PopupRevive::TextCountdown)
        .Add("UiHeart", &PopupRevive::UiHeart)
        .Require(std::mem_fn(&PopupRevive::hasOffer), "needs _rewardOfferData to refer to something");
}

void PopupRevive::Construct(Ref<DataGame> dataGame) {
    _dataGame = dataGame;
    _signalBus->Subscribe<OnLevelCreatedSignal>(this, &PopupRevive::onLevelCreated);
    _signalBus->Subscribe<OnReviveActivated>(this, &PopupRevive::onReviveActivated);
}

void PopupRevive::onLevelCreated() {
    _isStarted = false;
    _isReviveActivated = false;
    // Closes without a ReviveEvent, as the run in question is over.
    if (IsShown()) HideWithoutAnim();
}

void PopupRevive::ShowRevive() {
    // A repeated call while the countdown runs must not refill the timer.
    if (std::exchange(_isStarted, true)) return;
    _timer = _dataGame->Revive.UIPopupDuration;
    Show();
    showTimer();
    if (!UiHeart) return;
    UiHeart->SetLocalScale(1);
    TweenExtensions::DOBreath(UiHeart, kHeartSwell, kHeartSeconds).Yoyo(kHeartBeats);
}

void PopupRevive::OnUpdate() {
    if (!_isStarted) return;
    // Tested before the subtraction, so the label gets a frame at 0 before the offer lapses.
    if (_timer <= 0) return dispatch(false);
    _timer -= clocks::Delta();
    showTimer();
}

void PopupRevive::showTimer() {
    // Rounded up, so 4.2 seconds reads 5 and the last second reads 1.
    if (TextCountdown) TextCountdown->SetText(std::to_string(static_cast<int>(std::ceil(_timer))));
}

void PopupRevive::OnClick() {
    RewardOfferPopup::OnClick();
    _isStarted = false;
}

void PopupRevive::OnNoThanksClick() {
    RewardOfferPopup::OnNoThanksClick();
    dispatch(false);
}

void PopupRevive::onReviveActivated() {
    GameSounds::BUTTON_CLICK_REWARD_SUCC();
    if (std::exchange(_isReviveActivated, true)) return;
    GameSounds::BUTTON_CLICK_REWARD();
    dispatch(true);
}

void PopupRevive::dispatch(bool result) {
    // Cleared before the event goes out, so the next update cannot answer a second time.
    _isStarted = false;
    _signalBus->Fire(ReviveEvent{result});
    Hide();
}

void PopupRevive::OnHide() {
    stopAnimations();
    tween::Kill(UiHeart);
}

}  // namespace game
