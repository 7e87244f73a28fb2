/*
 * Shows how full the next skin is and, a moment after being enabled, moves it on by one step.
 * OnEnable draws the present state through UpdateData, and processLater calls StartProcess after
 * the delay. StartProcess starts the animation and has the manager take the step at once, so the
 * step does not wait for the bar.
 */
#include "live/skins/progressive_reward_popup.h"

#include "live/skins/progressive_reward_manager.h"
#include "platform/canvas_tweens.h"
#include "platform/locale.h"

namespace {

constexpr float kFull = ProgressiveRewardManager::kFullProgress;
constexpr float kStartDelay = 1;
constexpr float kFillSeconds = 0.75f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void ProgressiveRewardPopup::Describe(Fields<ProgressiveRewardPopup>& fields) {
    fields.Add("_backgroundIcon", &ProgressiveRewardPopup::_backgroundIcon)
        .Add("_icon", &ProgressiveRewardPopup::_icon)
        .Add("_bar", &ProgressiveRewardPopup::_bar)
        .Add("_percentageTMPText", &ProgressiveRewardPopup::_percentageTMPText)
        .Add("_popup", &ProgressiveRewardPopup::_popup);
}

void ProgressiveRewardPopup::OnEnable() {
    UpdateData();
    processLater();
}

// A task and not a routine: a player who hurries on still gets the step.
Task ProgressiveRewardPopup::processLater() {
    co_await RealDelay(kStartDelay);
    StartProcess();
}

void ProgressiveRewardPopup::UpdateData() {
    _progressiveReward = _manager->CurrentReward();
    // The null kept in _progressiveReward also makes the later StartProcess return without taking
    // a step.
    if (!_progressiveReward) return _popup->SetActive(false);
    _backgroundIcon->Picture = _icon->Picture = _progressiveReward->ProgressiveIcon;
    showFill(_manager->GetProgress() / kFull);
}

void ProgressiveRewardPopup::StartProcess() {
    if (!_progressiveReward) return;
    // Both ends are read before Process changes the progress: 40 reached and a step of 20 run the
    // bar from 0.4 to 0.6.
    const float next = _manager->GetNextProgress() / kFull;
    tween::Value(this, _manager->GetProgress() / kFull, next, kFillSeconds, [this](float share) {
        showFill(share);
    }).OnComplete([this, next] {
        if (next >= 1) tween::Scale(_icon->Object(), kPulseScale, kPulseSeconds).Ease(Ease::OutExpo).Yoyo(2);
    });
    _manager->Process();
}

void ProgressiveRewardPopup::showFill(float share) {
    _icon->SetFillAmount(share);
    if (_bar) _bar->SetFillAmount(share);
    SetPercentageText(share);
}

void ProgressiveRewardPopup::SetPercentageText(float share) {
    // The last step may overshoot: 90 plus 20 gives a share of 1.1, which the clamp shows as 100%.
    _percentageTMPText->SetText(locale::Fixed(Clamp01(share) * kFull, 0) + "%");
}
