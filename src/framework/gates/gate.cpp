/*
 * Runs a stat gate from the first shot to the player's passing. Shots go through AddGateValue,
 * which breaks the lock first and changes the number only once the lock is gone; passing goes
 * through SetTriggered, which shrinks the gate and hands its number to the upgrades. Init must run
 * before shots arrive, since it sets the lock counter and the resting scale.
 */
#include "framework/gates/gate.h"

#include "common/extensions/value_extensions.h"
#include "common/utilities/game_utilities.h"
#include "common/utilities/runner_utilities.h"
#include "framework/upgrades/upgrade_data_checker.h"
#include "platform/canvas/label.h"
#include "platform/mesh.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace Corvane {
namespace {

constexpr float kLockShrinkSeconds = 0.15f;
constexpr float kShakeStrength = 0.15f;
/// How much of a gate's number makes one unit of the stat.
constexpr float kPerFireRate = 20;
constexpr float kPerPower = 36;
constexpr float kPerRange = 36;

void play(const Ref<ParticleSystem>& particle) {
    if (particle) particle->Play();
}

}  // namespace

void Gate::Describe(Fields<Gate>& fields) {
    fields.Add("_gateType", &Gate::_gateType)
        .Add("_value", &Gate::_value)
        .Add("_duration", &Gate::_duration)
        .Add("Lock", &Gate::Lock)
        .Add("_gateLocks", &Gate::_gateLocks)
        .AddOptional("_gateModelRenderer", &Gate::_gateModelRenderer)
        .AddOptional("_greenMaterial", &Gate::_greenMaterial)
        .AddOptional("_redMaterial", &Gate::_redMaterial)
        .AddOptional("_valueTMPText", &Gate::_valueTMPText)
        .AddOptional("_multiplierTMPText", &Gate::_multiplierTMPText)
        .AddOptional("_titleTMPText", &Gate::_titleTMPText)
        .AddOptional("_hitParticle", &Gate::_hitParticle)
        .AddOptional("_hitParticleGreen", &Gate::_hitParticleGreen)
        .AddOptional("_hitParticleRed", &Gate::_hitParticleRed)
        .AddOptional("_hitParticleLimit", &Gate::_hitParticleLimit);
}

void Gate::Init() {
    // Three pieces give 2 and none gives -1, which means no lock is left. The cast comes before
    // the subtraction, as an unsigned size of zero would wrap.
    _gateLockCounter = static_cast<int>(_gateLocks.size()) - 1;
    _startScale = Object().LocalScale();
    UpdateValueText();
    CheckGateMaterial();
    SetTitleText();
}

void Gate::AddGateValue(float value, bool updateValue) {
    play(_hitParticle);
    // A shot at a locked gate is used up by the lock; what exceeds the remaining pieces is not
    // added to the number.
    if (isLocked()) return RemoveLock(value);
    if (updateValue) {
        _value += value;
        UpdateValueText();
        play(_value < 0 ? _hitParticleRed : _hitParticleGreen);
    } else {
        play(_hitParticleLimit);
    }
    ScaleAnimation();
    CheckGateMaterial();
}

void Gate::SetTriggered() {
    Destroy();
    // A locked gate still shrinks away but gives nothing and stays untriggered. The flag keeps a
    // second contact from giving the value again.
    if (isLocked() || _isTriggered) return;
    LoadValueGateToPlayer();
    _isTriggered = true;
}

void Gate::DisableGate() {
    // Just the collider goes; the panel stays visible.
    DestroyComponent(GetComponent<Collider>());
}

void Gate::Destroy() {
    // Set so that a later shot cannot put the gate back to full size. The running shake is killed
    // because it would go on writing the same scale.
    _isShrinking = true;
    _scaleTween.Kill();
    RunnerUtilities::DestroyScale(Object());
}

void Gate::ChangeMaterial(const Ref<Material>& material) {
    if (_gateModelRenderer) _gateModelRenderer->SetMaterial(material);
}

void Gate::UpdateValueText() {
    if (_valueTMPText) _valueTMPText->SetText(GameUtilities::SignedWhole(_value));
}

void Gate::CheckGateMaterial() {
    // Zero counts as green.
    ChangeMaterial(_value >= 0 ? _greenMaterial : _redMaterial);
}

void Gate::SetTitleText() {
    const bool isTitled =
        _gateType == GateType::Damage || _gateType == GateType::Range || _gateType == GateType::Fire_Rate;
    if (!isTitled || !_titleTMPText) return;
    std::string title = EnumName(_gateType);
    // Fire_Rate is shown as "Fire Rate". Types outside the three stats leave the label as it is.
    std::ranges::replace(title, '_', ' ');
    _titleTMPText->SetText(title);
}

// The clamp keeps the index from passing below the first piece: with the counter at 2, a shot of 5
// breaks three pieces and leaves -1.
void Gate::RemoveLock(float value) {
    // A shot that takes value away cannot mend the lock: its pieces are gone.
    const int broken = std::clamp(FloatExtension::RoundToInt(value), 0, _gateLockCounter + 1);
    play(_hitParticle);
    for (int i = 0; i < broken; ++i) {
        tween::Scale(_gateLocks[_gateLockCounter--]->Object(), 0, kLockShrinkSeconds).Ease(Ease::Linear);
    }
}

void Gate::ScaleAnimation() {
    if (_isShrinking) return;
    _scaleTween.Kill();
    // Back to the resting scale before each shake; otherwise quick shots would start from a
    // half-shaken size and the gate would drift.
    Object().SetLocalScale(_startScale);
    _scaleTween = tween::ShakeScale(Object(), _duration / 2, {.Strength = kShakeStrength});
}

void Gate::LoadValueGateToPlayer() {
    // A damage gate at 72 gives 2 units of power, and a fire rate gate at 40 gives 2 of fire rate.
    // Negative numbers lower the stat in the same proportion, and other types give nothing.
    if (_gateType == GateType::Damage) _upgradeDataChecker->AddGatePower(_value / kPerPower);
    if (_gateType == GateType::Fire_Rate) _upgradeDataChecker->AddGateFireRate(_value / kPerFireRate);
    if (_gateType == GateType::Range) _upgradeDataChecker->AddGateRange(_value / kPerRange);
}

void Gates::CheckGate() {
    for (const Ref<Gate>& gate : _gates) {
        // Entries can be empty, so each is tested before use. A triggered gate is left alone, as
        // it is already shrinking.
        if (gate && !gate->GetTriggered()) gate->DisableGate();
    }
}

}  // namespace Corvane
