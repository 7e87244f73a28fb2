/*
 * Links a level element to the framework gate that displays its number. Creation and loading both
 * push type and value into sGate, and shots then reach it through OnShooted. A lock on sGate keeps
 * shots from raising Value and the runner from completing a pass. When a pass does count, the
 * paired gate loses its colliders.
 */
#include "runner/elements/gate.h"

#include "common/signals/mission_signals.h"
#include "framework/gates/gate.h"
#include "framework/sound/game_sounds.h"
#include "platform/canvas/label.h"
#include "platform/locale.h"

namespace quelbo::runner {

void Gate::Describe(Fields<Gate>& fields) {
    fields.Add("GateType", &Gate::GateType)
        .Add("sGate", &Gate::sGate)
        .Add("MultiplierTextNegativeColor", &Gate::MultiplierTextNegativeColor)
        .Add("MultiplierOfGiveAmount", &Gate::MultiplierOfGiveAmount);
}

void Gate::OnCreate() {
    LevelElement::OnCreate();
    initGateParams();
}

// Links both sides at once, so whichever gate is passed first can switch the other off.
void Gate::OnTriggerEnter(Collider& other) {
    const Ref<Gate> neighbor = other.GetComponent<Gate>();
    if (!neighbor) return;
    NeighborGate = neighbor;
    neighbor->NeighborGate = this;
}

void Gate::LoadFromLevelSave(const game::ILevelSaveData& data) {
    // The base goes first because it may replace Value with a random draw, which initGateParams
    // then hands to sGate.
    LevelElement::LoadFromLevelSave(data);
    if (const auto* record = dynamic_cast<const GateData*>(&data)) GateType = record->GateType;
    initGateParams();
}

// A locked gate is still marked as triggered, but returns before the vibration, damage and sound
// of the base, and leaves its neighbour passable.
void Gate::HitFromPlayer(float amount) {
    if (sGate) {
        sGate->SetTriggered();
        if (sGate->Value() > 0) PlayParticle("GateUp");
    }
    if (Locked()) return;
    LevelElement::HitFromPlayer(amount);
    if (NeighborGate) NeighborGate->SetColliders(false);
}

void Gate::AddValue(float amount) {
    if (!Locked()) LevelElement::AddValue(amount);
}

bool Gate::Locked() const {
    return sGate && sGate->HasLockLeft();
}

// Needs sGate to be set. A value of 6 with a multiplier of 0.5 gives 3.
float Gate::GetValue() const {
    return sGate->Value() * MultiplierOfGiveAmount;
}

// Runs after AddValue, so on an unlocked gate Value already contains the amount. With MaxValue 10
// and Value 8, a shot of power 5 arrives here as 2 and Value is 10, which fires the signal. The
// exchange is reached only at the bound, and lets the signal out once per gate object.
void Gate::OnShooted(float amount, const Ref<game::Bullet>&) {
    const bool isBounded = MaxValue != kNoMaxValue;
    const auto bound = static_cast<float>(MaxValue);
    if (sGate) sGate->AddGateValue(amount, !isBounded || Value <= bound);
    if (isBounded && Value >= bound && !std::exchange(_isGateMaxedSignalCalled, true)) signal->Fire<GateMaxedSignal>();
}

void Gate::playSoundHitFromBullet() {
    game::GameSounds::HIT_TO_GATE();
}

void Gate::playSoundHitFromPlayer() {
    game::GameSounds::PASS_IN_GATE();
}

void Gate::initGateParams() {
    if (!sGate) return;
    sGate->SetGateType(GateType);
    sGate->SetValue(Value);
    const Ref<Label> text = sGate->MultiplierText();
    if (!text) return;
    text->SetText(locale::Shortest(MultiplierShoot));
    if (MultiplierShoot <= 0) text->Tint = MultiplierTextNegativeColor;
}

}  // namespace quelbo::runner

void GateData::Describe(Fields<GateData>& fields) {
    fields.Add("GateType", &GateData::GateType).Add("MultiplierOfGiveAmount", &GateData::MultiplierOfGiveAmount);
}

// GateType is not applied here, since Gate::LoadFromLevelSave takes it from the record itself.
void GateSL::loadOwn(quelbo::runner::Gate& gate) const {
    gate.MultiplierOfGiveAmount = Data.MultiplierOfGiveAmount;
}

void GateSL::saveOwn(const quelbo::runner::Gate& gate) {
    Data.GateType = gate.GateType;
    Data.MultiplierOfGiveAmount = gate.MultiplierOfGiveAmount;
}
