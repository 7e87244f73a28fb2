/*
 * Shows the player's keys against the price of the current step, as text and as a fill bar, and
 * opens the pass popup on a click. Signals lead to UpdateData, which redraws at once unless the
 * change is to be animated. In that case the old number stays until OnKeysArrived counts up to the
 * new one. Both ways end in showKeys, which keeps text, bar and effect in step.
 */
#include "live/battle_pass/battle_pass_shop_button.h"

#include <fmt/format.h>

#include "common/signals/reward_signals.h"
#include "common/utilities/game_utilities.h"
#include "framework/sound/game_sounds.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "live/battle_pass/battle_pass_popup.h"
#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "platform/tween.h"

namespace {

constexpr float kCountUpSeconds = 1;
/// From here on the count is written short, as "123K", to fit the button.
constexpr int kShortCountFrom = 100'000;

// 99999 is written in full, while 100000 already goes through the short format.
std::string countText(int count) {
    return count < kShortCountFrom ? std::to_string(count) : Corvane::GameUtilities::ChangeMoneyFormat(count);
}

}  // namespace

void BattlePassShopButton::Describe(Fields<BattlePassShopButton>& fields) {
    fields.Add("_button", &BattlePassShopButton::_button)
        .Add("_battlePassPopup", &BattlePassShopButton::_battlePassPopup)
        .Add("_fillImage", &BattlePassShopButton::_fillImage)
        .Add("_valueTMPText", &BattlePassShopButton::_valueTMPText)
        .Add("_filledFx", &BattlePassShopButton::_filledFx);
}

void BattlePassShopButton::Construct(Ref<SignalBus> signalBus, Ref<BattlePassManager> manager) {
    _manager = manager;
    signalBus->Subscribe<BattlePassKeyAddedSignal>(this, &BattlePassShopButton::onKeyAdded);
    signalBus->Subscribe<BattlePassSetUpdateSignal>(this, &BattlePassShopButton::onKeyUpdated);
    _button->OnClick.Add(this, &BattlePassShopButton::OnClicked);
    UpdateData(false);
}

void BattlePassShopButton::UpdateData(bool animate) {
    if (animate) return;
    // A count still running would overwrite the number set below on its next tick.
    _countUp.Kill();
    showKeys(_manager->GetBattlePassKeyCount());
}

void BattlePassShopButton::onKeyAdded(const BattlePassKeyAddedSignal& keys) {
    UpdateData(keys.animate);
}

void BattlePassShopButton::showKeys(int count) {
    const int required = _manager->GetCurrentStep().RequiredKey;
    // Kept on every tick, so a count that is cut short resumes from the number on screen.
    _shownKeys = count;
    _valueTMPText->SetText(fmt::format("{}/{}", countText(count), required));
    CheckSliderValue(count, required);
}

void BattlePassShopButton::CheckSliderValue(int currentKeyCount, int requiredKeyCount) {
    // A step that costs nothing shows a full bar instead of dividing by zero. Otherwise 25 keys of
    // 100 fill 0.25; the cast keeps the division from being a whole-number one.
    _fillImage->SetFillAmount(requiredKeyCount > 0 ? static_cast<float>(currentKeyCount) / requiredKeyCount : 1);
    if (_filledFx) _filledFx->SetActive(currentKeyCount >= requiredKeyCount);
}

void BattlePassShopButton::OnClicked() {
    _battlePassPopup->Show();
    game::GameSounds::BUTTON_CLICK_DEFAULT();
}

void BattlePassShopButton::OnKeysArrived() {
    _countUp.Kill();
    _countUp = tween::Value(this, _shownKeys, _manager->GetBattlePassKeyCount(), kCountUpSeconds,
                            [this](int count) { showKeys(count); });
}
