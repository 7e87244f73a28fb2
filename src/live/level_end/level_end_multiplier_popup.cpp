/*
 * Runs the bonus offer at the end of a level: an arrow sweeps over a bar, and a tap on the
 * rewarded button freezes it and asks for an ad. Each arrow step may choose a new section, which
 * fixes both the bonus shown and the bonus paid. A successful ad pays, plays the coins and then
 * closes; a refusal or a failed ad closes directly. These paths meet in Hide, whose fade ends by
 * calling the function given to Show. `_isFirst` lets one offer be settled only once.
 */
#include "live/level_end/level_end_multiplier_popup.h"

#include "common/utilities/game_utilities.h"
#include "framework/facades/advertisement.h"
#include "framework/save/currency_manager.h"
#include "framework/sound/game_sounds.h"
#include "live/level_end/reward_money_animation.h"
#include "live/offers/offer_buttons.h"
#include "platform/canvas.h"
#include "platform/canvas_tweens.h"
#include "platform/scene.h"

using Corvane::RewardedState;

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSecondsAfterBurst = 1;

std::string gainText(float money) {
    return "+" + Corvane::GameUtilities::ChangeMoneyFormat(money);
}

}  // namespace

void LevelEndMultiplierPopup::Describe(Fields<LevelEndMultiplierPopup>& fields) {
    using Popup = LevelEndMultiplierPopup;
    fields.Add("_duration", &Popup::_duration)
        .Add("_delayNoThanks", &Popup::_delayNoThanks)
        .Add("_multiplierColors", &Popup::_multiplierColors)
        .Add("_multiplierTransforms", &Popup::_multiplierTransforms)
        .Add("_canvasGroup", &Popup::_canvasGroup)
        .Add("_transformIndicator", &Popup::_transformIndicator)
        .Add("_transformArrow", &Popup::_transformArrow)
        .Add("_textBonus", &Popup::_textBonus)
        .Add("_levelRewardText", &Popup::_levelRewardText)
        .Add("_glowTransform", &Popup::_glowTransform)
        .Add("_glowImage", &Popup::_glowImage)
        .Add("_buttonRewarded", &Popup::_buttonRewarded)
        .Add("_buttonNoThanks", &Popup::_buttonNoThanks)
        .Add("_moneyAnimation", &Popup::_moneyAnimation);
}

void LevelEndMultiplierPopup::Construct(Ref<Corvane::CurrencyManager> currencyManager,
                                        Ref<Corvane::IAdvertisement> advertisement) {
    _currencyManager = currencyManager;
    _advertisement = advertisement;
    _buttonRewarded->OnClick.Add(this, &LevelEndMultiplierPopup::OnRewardedClick);
    _buttonNoThanks->OnClick.Add(this, &LevelEndMultiplierPopup::OnNoThanksClick);
    _moneyAnimation->OnMoneyTransitionComplete.Add(this, &LevelEndMultiplierPopup::onMoneyTransitionComplete);
}

void LevelEndMultiplierPopup::Show(std::function<void()> onHide) {
    // A fade left over from an earlier Hide would switch the popup off again and use up the new
    // callback, so old tweens go first.
    tween::Kill(this);
    tween::Kill(_canvasGroup);
    _onHide = std::move(onHide);
    _isFirst = true;
    Object().SetActive(true);
    _canvasGroup->Alpha = 1;
    _canvasGroup->Interactable = true;

    _levelRewardText->SetText(gainText(_currencyManager->RewardMoney()));
    // With no money earned there is nothing to multiply, which leaves only the decline button.
    _buttonRewarded->Interactable = _currencyManager->RewardMoney() > 0;
    offer_buttons::Breathe(*_buttonRewarded);
    offer_buttons::RevealAfter(*_buttonNoThanks, _delayNoThanks);
    startSweep();
}

// Clearing `_isFirst` first makes taps and ad results that arrive during the fade count for
// nothing.
void LevelEndMultiplierPopup::Hide() {
    _isFirst = false;
    _tweenArrow.Kill();
    _canvasGroup->Interactable = false;
    tween::Kill(_buttonRewarded->Object());
    tween::Fade(_canvasGroup, 0, kFadeSeconds).TiedTo(this).OnComplete([this] {
        Object().SetActive(false);
        // The callback is moved out before it runs, so it cannot run twice, and it may itself call
        // Show without its new callback being wiped.
        if (const std::function<void()> onHide = std::exchange(_onHide, {})) onHide();
    });
}

void LevelEndMultiplierPopup::startSweep() {
    const float end = _transformIndicator->Size().x / 2;
    // Selected by hand, because onArrowMove skips a section that is already current and the bonus
    // text could then keep an old amount.
    selectSection(0);
    onArrowMove(-end);
    _tweenArrow =
        tween::Value(this, -end, end, _duration, [this](float x) { onArrowMove(x); }).Ease(Ease::InOutSine).Yoyo();
}

void LevelEndMultiplierPopup::onArrowMove(float x) {
    const Vec3 arrow = _transformArrow->LocalPosition();
    _transformArrow->SetLocalPosition({x, arrow.y, arrow.z});
    constexpr int kCount = kSections.size();
    const float share = x / _transformIndicator->Size().x + 0.5f;
    // On a bar 500 wide, x = 60 gives a share of 0.62, times 5 is 3.1, so section 3. At the right
    // end, x = 250 gives exactly 5, which the clamp brings back to 4.
    const int section = std::clamp(static_cast<int>(share * kCount), 0, kCount - 1);
    if (section != _currentSectionIndex) selectSection(section);
}

void LevelEndMultiplierPopup::selectSection(int section) {
    _currentSectionIndex = section;
    _textBonus->SetText(gainText(_currencyManager->RewardMoney() * multiplier()));
    const Vec3 glow = _glowTransform->Position();
    _glowTransform->SetPosition({_multiplierTransforms[section]->Position().x, glow.y, glow.z});
    // Colours go by multiplier, not by section, so sections 1 and 3 glow alike.
    _glowImage->Tint = _multiplierColors[kSections[section]];
}

void LevelEndMultiplierPopup::OnRewardedClick() {
    game::GameSounds::BUTTON_CLICK_REWARD();
    // The multiplier is read when the ad answers, so the arrow must stand still from the tap on. A
    // second try after an unanswered ad keeps the same section.
    _tweenArrow.Kill();
    if (!_isFirst) return;
    // An ad that is closed early never answers, so both buttons stay live meanwhile.
    const auto onResult = [popup = Ref(this)](RewardedState result) {
        // The answer can come after the popup is gone.
        if (popup) popup->onAdResult(result);
    };
    _advertisement->ShowRewarded(onResult, "level_end_multiplier");
}

void LevelEndMultiplierPopup::onAdResult(RewardedState result) {
    if (!std::exchange(_isFirst, false)) return;
    if (result != RewardedState::OnSuccess) return Hide();
    _canvasGroup->Interactable = false;
    offer_buttons::Withhold(*_buttonNoThanks);
    // Pays only what comes on top of the level's own reward: 100 at a multiplier of 3 is shown as
    // +300 and adds 200 here.
    _currencyManager->Add(Corvane::CurrencyType::Money, _currencyManager->RewardMoney() * (multiplier() - 1));
    _moneyAnimation->PlayAnimation();
}

void LevelEndMultiplierPopup::onMoneyTransitionComplete() {
    // Gives the coins time to reach the counter before the popup fades.
    tween::DelayedCall(this, kSecondsAfterBurst, [this] { Hide(); });
}

void LevelEndMultiplierPopup::OnNoThanksClick() {
    if (!_isFirst) return;
    Hide();
    game::GameSounds::BUTTON_CLICK_NO_THANKS();
}
