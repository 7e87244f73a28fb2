#pragma once

#include "framework/gates/gate_type.h"
#include "platform/scene.h"
#include "platform/tween.h"

class Label;
class Material;
class Mesh;
class ParticleSystem;
class UpgradeDataChecker;

namespace Corvane {

/// Marks one piece of a gate's lock.
class GateLock : public Component {};

/// A stat gate's panel: its kind and number, its lock, and how it answers shots.
class Gate : public Component {
public:
    static void Describe(Fields<Gate>& fields);
    void Construct(Ref<UpgradeDataChecker> upgradeDataChecker) { _upgradeDataChecker = upgradeDataChecker; }

    void OnFirstFrame() override { Init(); }
    void Init();

    void SetGateType(GateType type) { _gateType = type; }
    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    Ref<Label> MultiplierText() const { return _multiplierTMPText; }
    bool HasLockLeft() const { return _gateLockCounter >= 0; }

    /// A shot: it breaks lock pieces while there are any, and else adds to the number if `updateValue` allows.
    void AddGateValue(float value, bool updateValue);
    /// The player passes: the gate shrinks away and, unless it is locked, gives its value once.
    void SetTriggered();
    bool GetTriggered() const { return _isTriggered; }
    /// It can no longer be passed.
    void DisableGate();
    /// Shrinks it away.
    void Destroy();
    void ChangeMaterial(const Ref<Material>& material);

    void UpdateValueText();
    void CheckGateMaterial();
    void SetTitleText();
    void RemoveLock(float value);
    void ScaleAnimation();
    void LoadValueGateToPlayer();

    bool Lock = false;

private:
    bool isLocked() const { return Lock && HasLockLeft(); }

    GateType _gateType = GateType::None;
    float _value = 0;
    float _duration = 0.2f;
    /// The last breaks first.
    std::vector<Ref<GateLock>> _gateLocks;
    Ref<Mesh> _gateModelRenderer;
    Ref<Material> _greenMaterial, _redMaterial;
    Ref<Label> _valueTMPText, _multiplierTMPText, _titleTMPText;
    Ref<ParticleSystem> _hitParticle, _hitParticleGreen, _hitParticleRed, _hitParticleLimit;

    Ref<UpgradeDataChecker> _upgradeDataChecker;
    bool _isTriggered = false;
    /// The index of the last whole lock piece.
    int _gateLockCounter = -1;
    Vec3 _startScale{1};
    Tween _scaleTween;
    bool _isShrinking = false;
};

/// On the parent of a row of gates, of which only the first one met counts.
class Gates : public Component {
public:
    void OnFirstFrame() override { _gates = Object().GetComponentsInChildren<Gate>(); }

    bool Interacted() const { return _interacted; }
    void SetInteractedState(bool interacted) { _interacted = interacted; }
    /// Disables every gate that has not been triggered.
    void CheckGate();

private:
    bool _interacted = false;
    std::vector<Ref<Gate>> _gates;
};

}  // namespace Corvane
