#pragma once

#include "framework/gates/gate_type.h"
#include "runner/elements/level_element_sl.h"

namespace Corvane {
class Gate;
}

struct GateData : game::LevelElementSaveData {
    static void Describe(Fields<GateData>& fields);

    Corvane::GateType GateType = Corvane::GateType::None;
    float MultiplierOfGiveAmount = 0;
};

namespace quelbo::runner {

/// A gate that the runner shoots up and runs through. Two whose colliders touch are a pair, of which one counts.
class Gate : public LevelElement {
public:
    static void Describe(Fields<Gate>& fields);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void LoadFromLevelSave(const game::ILevelSaveData& data) override;
    void HitFromPlayer(float amount = 1) override;
    void AddValue(float amount) override;

    bool Locked() const;
    /// What passing the gate adds to its stat.
    float GetValue() const;

    Corvane::GateType GateType = Corvane::GateType::None;
    /// Shows and keeps the gate's number.
    Ref<Corvane::Gate> sGate;
    Color MultiplierTextNegativeColor;
    float MultiplierOfGiveAmount = 1;
    Ref<Gate> NeighborGate;

protected:
    void OnShooted(float amount, const Ref<game::Bullet>& bullet) override;
    void playSoundHitFromBullet() override;
    void playSoundHitFromPlayer() override;

private:
    void initGateParams();

    bool _isGateMaxedSignalCalled = false;
};

}  // namespace quelbo::runner

class GateSL : public ElementRecord<quelbo::runner::Gate, GateData> {
    void loadOwn(quelbo::runner::Gate& gate) const override;
    void saveOwn(const quelbo::runner::Gate& gate) override;
};
