/*
 * Turns a gate's value into a bar between two whole numbers. Each shot lets the base gate handle
 * it first, then the range is moved and the bar redrawn from Value.
 */
#include "game/elements/gate_progress.h"

#include "common/extensions/value_extensions.h"
#include "framework/gates/gate.h"
#include "platform/canvas/label.h"
#include "runner/effects/progress_bar.h"

namespace game {

void GateProgress::Describe(Fields<GateProgress>& fields) {
    fields.Add("_progressStep", &GateProgress::_progressStep)
        .Add("_uiProgressBar", &GateProgress::_uiProgressBar)
        .Add("_uiTextStart", &GateProgress::_uiTextStart)
        .Add("_uiTextEnd", &GateProgress::_uiTextEnd);
}

void GateProgress::OnLevelCreated() {
    updateRange();
    updateUI(0);
}

void GateProgress::OnShooted(float amount, const Ref<Bullet>& bullet) {
    Gate::OnShooted(amount, bullet);
    updateRange();
    const auto span = static_cast<float>(_rangeEnd - _rangeStart);
    // A range of 9 to 10 and a value of 9.5 fill half the bar.
    updateUI(span > 0 ? (Value - static_cast<float>(_rangeStart)) / span : 0);
}

void GateProgress::updateRange() {
    const int start = FloatExtension::FloorToInt(Value);
    // Near the maximum the old range stays: with a step of 1 and MaxValue 10, a value of 10 keeps
    // 9 to 10 and shows a full bar. The 64-bit sum cannot overflow.
    if (int64_t{start} + _progressStep > MaxValue) return;
    _rangeStart = start;
    _rangeEnd = start + _progressStep;
}

void GateProgress::updateUI(float ratio) {
    if (_uiTextStart) _uiTextStart->SetText(std::to_string(_rangeStart));
    if (_uiTextEnd) _uiTextEnd->SetText(std::to_string(_rangeEnd));
    if (_uiProgressBar) _uiProgressBar->SetRatio(ratio);
}

void GateMerge::HitFromPlayer(float amount) {
    Gate::HitFromPlayer(amount);
    PlayParticle("PlayerHit");
}

// Rounds down, so 3.8 gives 3.
int GateMerge::GetFinalValue() const {
    return FloatExtension::FloorToInt(sGate->Value());
}

}  // namespace game
