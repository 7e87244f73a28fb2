/*
 * Keeps a stage index in step with the evolve manager, shows the one figure that belongs to it and
 * fires that figure's bonuses as signals. The index is loaded on the first frame and then moves by
 * one per evolve event through changeStage, which saves it if asked and redraws. Bonuses are given
 * once per figure, tracked by a flag in the figure's own value. A separate listener switches the
 * evolve bar with the level's signals.
 */
#include "template_runner/evolver.h"

#include "common/signals/level_signals.h"
#include "common/signals/template_runner_signals.h"
#include "framework/evolve/evolve_manager.h"
#include "framework/save/save_manager.h"
#include "platform/canvas/label.h"
#include "platform/particles.h"
#include "platform/signal_bus.h"

namespace {

constexpr const char* kStageKey = "ActiveEvolveItemIndex";
constexpr float kFirstBonusDelay = 0.25f;
constexpr float kTextRise = 0.25f;
constexpr float kTextRiseSeconds = 0.5f;
constexpr float kTextShrinkSeconds = 0.25f;

}  // namespace

void EvolveItemValue::Describe(Fields<EvolveItemValue>& fields) {
    fields.Add("Speed", &EvolveItemValue::Speed)
        .Add("Power", &EvolveItemValue::Power)
        .Add("Range", &EvolveItemValue::Range)
        .Add("IsAdded", &EvolveItemValue::IsAdded);
}

void EvolveItem::Describe(Fields<EvolveItem>& fields) {
    fields.Add("_evolveItemValue", &EvolveItem::_evolveItemValue);
}

void Evolver::Describe(Fields<Evolver>& fields) {
    fields.Add("_evolveItems", &Evolver::_evolveItems)
        .Add("_evolvedParticle", &Evolver::_evolvedParticle)
        .Add("_evolveTMPText", &Evolver::_evolveTMPText);
}

void Evolver::Construct(Ref<Corvane::EvolveManager> evolveManager, Ref<Corvane::SaveManager> saveManager,
                        Ref<SignalBus> signalBus) {
    _evolveManager = evolveManager;
    _saveManager = saveManager;
    _signalBus = signalBus;
}

void Evolver::OnEnable() {
    _evolveManager->OnEvolved.Add(this, &Evolver::onEvolved);
    // Reaching the maximum is handled like any other step up; if no figure is left, changeStage
    // leaves the index alone.
    _evolveManager->OnEvolvedMax.Add(this, &Evolver::onEvolved);
    _evolveManager->OnEvolvedDowngrade.Add(this, &Evolver::onDowngraded);
    _signalBus->Subscribe<OnLevelCreatedSignal>(this, &Evolver::showStage);
    _signalBus->Subscribe<OnMiniGameStateTypeStaticSignal>(this, &Evolver::hideItems);
    _signalBus->Subscribe<OnMiniGameExitSignal>(this, &Evolver::showStage);
}

void Evolver::OnDisable() {
    _evolveManager->OnEvolved.Remove(this);
    _evolveManager->OnEvolvedMax.Remove(this);
    _evolveManager->OnEvolvedDowngrade.Remove(this);
    _signalBus->Unsubscribe<OnLevelCreatedSignal, OnMiniGameStateTypeStaticSignal, OnMiniGameExitSignal>(this);
}

void Evolver::OnFirstFrame() {
    // With no figures this is 0, not -1, because std::clamp needs an upper bound that is not below
    // the lower one. With four figures a saved 7 becomes 3.
    const int lastStage = std::max<int>(0, std::ssize(_evolveItems) - 1);
    _activeEvolveItemIndex = std::clamp(_saveManager->Load(kStageKey, 0), 0, lastStage);
    _isLoaded = true;
    showStage();
    tween::DelayedCall(this, kFirstBonusDelay, [this] { addBonuses(); });
}

void Evolver::onEvolved(const Corvane::EvolveValue&, bool isSave) {
    if (!_isLoaded) return;
    // The index has to move first, since addBonuses reads the figure it points to.
    changeStage(+1, isSave);
    addBonuses();
    playText();
}

void Evolver::onDowngraded(const Corvane::EvolveValue&, bool isSave) {
    // Going down fires no bonus signals, so what the higher stage gave is not taken back here.
    if (_evolveManager->CurrentExp() > 0) changeStage(-1, isSave);
}

void Evolver::changeStage(int by, bool isSave) {
    const int stage = _activeEvolveItemIndex + by;
    // Keeps the index valid for _evolveItems. With four figures a step up from 3 would give 4 and
    // is ignored, with no particles and no save.
    if (stage < 0 || stage >= std::ssize(_evolveItems)) return;
    _evolvedParticle->Play();
    _activeEvolveItemIndex = stage;
    // Without isSave the new stage lasts in memory only, and the next load brings back the one
    // saved before.
    if (isSave) _saveManager->Save(kStageKey, stage);
    showStage();
}

void Evolver::showStage() {
    if (_evolveItems.empty()) return;
    hideItems();
    _evolveItems[_activeEvolveItemIndex]->Object().SetActive(true);
}

void Evolver::hideItems() {
    for (const Ref<EvolveItem>& item : _evolveItems) item->Object().SetActive(false);
}

void Evolver::addBonuses() {
    if (_evolveItems.empty()) return;
    EvolveItemValue& bonus = _evolveItems[_activeEvolveItemIndex]->EvolveItemValue();
    // Sets the flag and reads its old value in one go, so a stage that is left and reached again
    // adds nothing the second time.
    if (std::exchange(bonus.IsAdded, true)) return;
    // Speed is announced only above zero, while power and range go out even when they are zero.
    if (bonus.Speed > 0) _signalBus->Fire(OnShooterSpeedAddedSignal{bonus.Speed});
    _signalBus->Fire(OnShooterPowerAddedSignal{bonus.Power});
    _signalBus->Fire(OnShooterRangeAddedSignal{bonus.Range});
}

void Evolver::playText() {
    // Ends a text still in flight, so that its putBack restores the pose before it is captured
    // below. Otherwise a text cut off halfway up would be captured 0.125 too high, and repeated
    // calls would make it creep upwards.
    _textTween.Complete();
    const Ref<SceneObject> text = _evolveTMPText->Object();
    const auto putBack = [text, position = text->LocalPosition(), scale = text->LocalScale()] {
        text->SetLocalPosition(position);
        text->SetLocalScale(scale);
        text->SetActive(false);
    };
    text->SetActive(true);
    _textTween = Sequence(text)
                     .Append(tween::LocalMoveY(text, kTextRise, kTextRiseSeconds).Relative().Ease(Ease::Linear))
                     .Append(tween::Scale(text, 0, kTextShrinkSeconds).Ease(Ease::Linear))
                     .OnComplete(putBack);
}

void EvolveBarListener::Describe(Fields<EvolveBarListener>& fields) {
    fields.Add("_evolveBar", &EvolveBarListener::_evolveBar);
}

// Subscribes on construction and not on enabling, so the signals do not depend on this component
// being enabled.
void EvolveBarListener::Construct(Ref<SignalBus> signalBus) {
    signalBus->Subscribe<OnLevelCreatedSignal>(this, [this] { _evolveBar->SetActive(true); });
    signalBus->Subscribe<OnLevelCompletedSignal>(this, [this] { _evolveBar->SetActive(false); });
    signalBus->Subscribe<OnLevelFailedSignal>(this, [this] { _evolveBar->SetActive(false); });
}
