#pragma once

#include "framework/upgrades/upgrade_type.h"
#include "platform/component.h"

class SignalBus;

namespace Corvane {
class EvolveManager;
class UpgradeManager;
}  // namespace Corvane

/// Adds what the gates of a run gave to the values of the upgrades, and publishes the sums as shooter signals. A stat
/// whose upgrade is not sold is never published.
class UpgradeDataChecker : public Component {
public:
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::UpgradeManager> upgradeManager,
                   Ref<Corvane::EvolveManager> evolveManager);

    float ShooterObjectFireSpeed() const { return _fireRate.Sum; }
    float ShooterObjectRange() const { return _range.Sum; }
    float ShooterObjectPower() const { return _power.Sum; }

    void AddGateFireRate(float value) { addGateBonus(_fireRate, value); }
    void AddGateRange(float value) { addGateBonus(_range, value); }
    void AddGatePower(float value) { addGateBonus(_power, value); }
    void AddGateDouble();
    void AddGateTriple();

private:
    struct Stat {
        Corvane::UpgradeType Upgrade;
        float GateBonus = 0;
        float Sum = 0;
    };

    void OnFirstFrame() override;
    void OnDisable() override;

    void addGateBonus(Stat& stat, float value);
    void resetGateBonuses();
    void publishAll();
    template <class Signal>
    void publish(Stat& stat);

    Stat _fireRate{Corvane::UpgradeType::FireRate};
    Stat _power{Corvane::UpgradeType::Power};
    Stat _range{Corvane::UpgradeType::Range};

    Ref<SignalBus> _signalBus;
    Ref<Corvane::UpgradeManager> _upgradeManager;
    Ref<Corvane::EvolveManager> _evolveManager;
};
