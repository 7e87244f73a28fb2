#pragma once

#include "framework/evolve/evolve_data.h"
#include "platform/event.h"
#include "platform/service.h"
#include "platform/tween.h"

class SignalBus;

namespace Corvane {

class EvolveBar;
class SaveManager;

/// The character's experience and the evolve step that it has reached. Changes that were not saved are dropped when a
/// level ends. Without a bar in the scene it loads nothing and ignores every change.
class EvolveManager : public Service {
public:
    EvolveManager(Ref<Corvane::EvolveData> evolveData, Ref<SaveManager> saveManager, Ref<SignalBus> signalBus);
    void Initialize() override;

    void SetEvolveBar(Ref<EvolveBar> bar) { _evolveBar = bar; }
    Ref<Corvane::EvolveData> EvolveData() const { return _evolveData; }
    const EvolveValue& GetCurrentEvolveValue() const { return steps()[_evolveIndex]; }
    /// What the shown experience is on its way to.
    float CurrentExp() const { return _currentExp; }
    bool IsMax() const { return _isMax; }

    void AddExpPoint(float expPoint, bool isSave);
    void RemoveExpPoint(float expPoint, bool isSave);
    /// One upgrade's share of the current step, saved.
    void AddUpgradeExpPoint();
    /// Goes back to the saved state.
    void EvolveReset();
    /// Redraws the bar.
    void UpdateData();

    /// Each carries a step and whether the change was saved.
    Event<const EvolveValue&, bool> OnEvolved, OnEvolvedDowngrade, OnEvolvedMax;

private:
    const std::vector<EvolveValue>& steps() const { return _evolveData->EvolveValues; }
    float stepStart() const { return _evolveIndex > 0 ? steps()[_evolveIndex - 1].ExpPoint : 0; }

    void onObstacleHit();
    void evolve(bool isSave, bool isDowngrade);
    void updateEvolve(bool isSave);
    void evolveComplete(bool isSave);
    void downgradeComplete(bool isSave);
    void checkMax(bool isSave);
    void setMax(bool isMax, bool isSave);
    void showStep();

    Ref<Corvane::EvolveData> _evolveData;
    Ref<SaveManager> _saveManager;
    Ref<SignalBus> _signalBus;
    Ref<EvolveBar> _evolveBar;

    /// The completed steps, plus one.
    int _evolveLevel = 1;
    int _evolveIndex = 0;
    /// As the bar shows it.
    float _exp = 0;
    float _currentExp = 0;
    bool _isMax = false;
    Tween _expTween;
};

}  // namespace Corvane
