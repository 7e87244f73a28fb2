/*
 * Draws evolve progress as a fill, two icons and a "MAX" label. Construct hands the bar to the
 * manager, which from then on calls it when experience, step or maximum changes. The bar reads the
 * current step and the maximum back from the manager, so the manager must update its own state
 * before it calls.
 */
#include "framework/evolve/evolve_bar.h"

#include "framework/evolve/evolve_manager.h"
#include "platform/canvas_tweens.h"

namespace Corvane {
namespace {

constexpr float kMaxFillSeconds = 0.2f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.1f;

}  // namespace

void EvolveBar::Describe(Fields<EvolveBar>& fields) {
    fields.Add("_fillImage", &EvolveBar::_fillImage)
        .Add("_evolveIconImage", &EvolveBar::_evolveIconImage)
        .Add("_currentIconImage", &EvolveBar::_currentIconImage)
        .Add("_maxTMPText", &EvolveBar::_maxTMPText)
        .Add("_targetTransform", &EvolveBar::_targetTransform);
}

void EvolveBar::Construct(Ref<EvolveManager> evolveManager) {
    _evolveManager = evolveManager;
    evolveManager->SetEvolveBar(*this);
}

void EvolveBar::InitEvolveBar() {
    _currentIconImage->Picture = _evolveManager->GetCurrentEvolveValue().Icon;
}

void EvolveBar::EnableMax() {
    _evolveIconImage->Object().SetActive(false);
    // Takes the last step's icon, because the manager's index may still stand at an earlier step
    // when the maximum is reached.
    _currentIconImage->Picture = _evolveManager->EvolveData()->EvolveValues.back().Icon;
    _maxTMPText->SetText("MAX");
    tween::Fill(_fillImage, 1, kMaxFillSeconds).Ease(Ease::Linear);
    AddScaleEffect(_maxTMPText->Object());
}

void EvolveBar::DisableMax() {
    // A fill that ran on to 1 would read as a completed step.
    tween::Kill(_fillImage);
    _evolveIconImage->Object().SetActive(true);
    _maxTMPText->SetText("");
}

void EvolveBar::UpdateFillAmount(float startValue, float targetValue, float currentValue) {
    // At the maximum the fill belongs to the tween started in EnableMax, which would otherwise be
    // overwritten.
    if (_evolveManager->IsMax()) return;
    // A step from 100 to 300 with 150 reached gives 50 / 200 = 0.25. Equal ends give 0 instead of
    // a division by zero.
    _fillImage->SetFillAmount(startValue == targetValue ? 0 : (currentValue - startValue) / (targetValue - startValue));
}

void EvolveBar::UpdateEvolveIcon(int evolveIndex, const std::vector<EvolveValue>& steps, bool isDowngrade) {
    // The last step has no successor and shows its own icon. Of 3 steps, index 0 shows the icon of
    // index 1, and index 2 its own.
    const bool showsOwn = isDowngrade || evolveIndex + 1 == std::ssize(steps);
    _evolveIconImage->Picture = steps.at(showsOwn ? evolveIndex : evolveIndex + 1).Icon;
}

void EvolveBar::NextEvolve() {
    AddScaleEffect(_evolveIconImage->Object());
}

// Grows to 1.2 and returns within 0.2 seconds in all. It ends at scale 1, so it suits objects that
// rest at that scale.
void EvolveBar::AddScaleEffect(SceneObject& object) {
    Sequence(object)
        .Append(tween::Scale(object, kPulseScale, kPulseSeconds).Ease(Ease::Linear))
        .Append(tween::Scale(object, 1, kPulseSeconds).Ease(Ease::Linear));
}

}  // namespace Corvane
