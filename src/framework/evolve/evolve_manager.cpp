/*
 * Keeps the target experience in _currentExp and lets a tween move the shown value, _exp, towards
 * it. Adding or removing changes the target at once, and evolve saves it if asked and starts the
 * tween. Steps are completed from the shown value, when the bar is full, while the maximum is
 * decided from the target. Public changes finish the running tween first, so that they start from
 * a settled step.
 */
#include "framework/evolve/evolve_manager.h"

#include "common/signals/level_signals.h"
#include "common/signals/template_runner_signals.h"
#include "framework/evolve/evolve_bar.h"
#include "framework/save/save_manager.h"
#include "platform/canvas/image.h"
#include "platform/signal_bus.h"

namespace Corvane {
namespace {

// Progress is stored under these four names; a renamed key no longer finds the values saved under
// the old one.
constexpr const char* kExpKey = "Exp";
constexpr const char* kLevelKey = "EvolveLevel";
constexpr const char* kIndexKey = "EvolveIndex";
constexpr const char* kMaxKey = "EvolveMax";
constexpr float kExpSeconds = 0.15f;

}  // namespace

EvolveManager::EvolveManager(Ref<Corvane::EvolveData> evolveData, Ref<SaveManager> saveManager,
                             Ref<SignalBus> signalBus)
    : _evolveData(evolveData), _saveManager(saveManager), _signalBus(signalBus) {
    // Fills the derived step values, which AddUpgradeExpPoint divides up, before other methods can
    // use them.
    _evolveData->LoadData();
}

void EvolveManager::Initialize() {
    _signalBus->Subscribe<OnObstacleHitSignal>(this, &EvolveManager::onObstacleHit);
    _signalBus->Subscribe<OnLevelCompletedSignal>(this, &EvolveManager::EvolveReset);
    _signalBus->Subscribe<OnLevelFailedSignal>(this, &EvolveManager::EvolveReset);
    EvolveReset();
}

void EvolveManager::EvolveReset() {
    if (!_evolveBar) return;
    // Finishing comes before loading: a tween left running would write over the loaded values, and
    // steps it still completes for a saved change are stored in time to be read.
    _expTween.Complete();
    _exp = _currentExp = _saveManager->LoadWithin(kExpKey, 0.f);
    _evolveLevel = _saveManager->LoadWithin(kLevelKey, 1, 1);
    // The stored index may lie beyond the list if content now has fewer steps: 5 with 4 steps
    // becomes 3.
    _evolveIndex = std::clamp<int>(_saveManager->Load(kIndexKey, 0), 0, steps().size() - 1);
    setMax(_saveManager->Load(kMaxKey, 0) == 1, false);
    UpdateData();
}

void EvolveManager::AddUpgradeExpPoint() {
    // Settles the step first, as the share is taken from the current one: a difference of 150 at 5
    // upgrades per step adds 30.
    _expTween.Complete();
    AddExpPoint(GetCurrentEvolveValue().DifferenceValue / _evolveData->EvolveUpgradeButtonPerClick, true);
}

void EvolveManager::AddExpPoint(float expPoint, bool isSave) {
    if (!_evolveBar || _isMax) return;
    _expTween.Complete();
    _currentExp += expPoint;
    // Runs before the tween starts, because updateEvolve completes no steps once _isMax is set.
    checkMax(isSave);
    evolve(isSave, false);
}

void EvolveManager::RemoveExpPoint(float expPoint, bool isSave) {
    if (!_evolveBar) return;
    // The last change is settled first, or two quick hits below one threshold would each cost a step.
    _expTween.Complete();
    if (_isMax) setMax(false, true);
    _currentExp = std::max(_currentExp - expPoint, 0.f);
    // Compares the new target with the start of the current step: in a step from 100, 120 less 30
    // is 90, so the index goes down when the tween ends.
    evolve(isSave, _currentExp < stepStart());
}

void EvolveManager::onObstacleHit() {
    RemoveExpPoint(_evolveData->ObstacleDamage, false);
}

void EvolveManager::evolve(bool isSave, bool isDowngrade) {
    if (isSave) _saveManager->Save(kExpKey, _currentExp);
    const auto show = [this, isSave](float exp) {
        _exp = exp;
        updateEvolve(isSave);
    };
    _expTween = tween::Value(this, _exp, _currentExp, kExpSeconds, show).Ease(Ease::Linear);
    if (isDowngrade) _expTween.OnComplete([this, isSave] { downgradeComplete(isSave); });
}

void EvolveManager::UpdateData() {
    if (!_evolveBar) return;
    showStep();
    updateEvolve(false);
}

void EvolveManager::updateEvolve(bool isSave) {
    _evolveBar->UpdateFillAmount(stepStart(), GetCurrentEvolveValue().ExpPoint, _exp);
    // At max the bar is full for show only.
    if (!_isMax && _evolveBar->FillImage()->FillAmount() >= 1) evolveComplete(isSave);
}

void EvolveManager::evolveComplete(bool isSave) {
    // Invoked before the index moves, so listeners get the step just completed.
    OnEvolved.Invoke(GetCurrentEvolveValue(), isSave);
    const bool hasNextStep = _evolveIndex + 1 < std::ssize(steps());
    if (hasNextStep) ++_evolveIndex;
    ++_evolveLevel;
    if (isSave) {
        _saveManager->Save(kIndexKey, _evolveIndex);
        _saveManager->Save(kLevelKey, _evolveLevel);
    }
    if (hasNextStep) {
        showStep();
        _evolveBar->NextEvolve();
        updateEvolve(isSave);
    }
    // A small loss at the maximum can lead back to it: with steps at 100, 250 and 400, 300 less 20
    // is still above 250.
    checkMax(isSave);
}

// Runs when the tween has ended. With 90 left and steps from 0 to 100 and on, the bar is then
// redrawn at 0.9 of the lower step.
void EvolveManager::downgradeComplete(bool isSave) {
    if (_evolveIndex == 0) return;
    _saveManager->Save(kIndexKey, --_evolveIndex);
    OnEvolvedDowngrade.Invoke(GetCurrentEvolveValue(), isSave);
    UpdateData();
}

void EvolveManager::checkMax(bool isSave) {
    if (_isMax) return;
    // Entering the last step already counts as the maximum: with steps at 100, 250 and 400 it is
    // reached at 250.
    setMax(_currentExp >= steps()[steps().size() - 2].ExpPoint, isSave);
    if (_isMax) OnEvolvedMax.Invoke(GetCurrentEvolveValue(), isSave);
}

void EvolveManager::setMax(bool isMax, bool isSave) {
    // Set first, because showStep below reads it and must leave the icon from EnableMax alone.
    _isMax = isMax;
    isMax ? _evolveBar->EnableMax() : _evolveBar->DisableMax();
    showStep();
    if (isSave) _saveManager->Save(kMaxKey, isMax ? 1 : 0);
}

void EvolveManager::showStep() {
    if (_isMax) return;
    _evolveBar->InitEvolveBar();
    _evolveBar->UpdateEvolveIcon(_evolveIndex, steps(), false);
}

}  // namespace Corvane
