/*
 * Keeps the shooter's fire rate, power and range at the upgrade button's value plus the bonus
 * gathered at gates, and fires a signal with each sum. Buying one of these upgrades republishes
 * that stat alone, while gate bonuses, level starts and level ends republish all three. The
 * getters return the sum of the last publish, so a change of GateBonus must be followed by one.
 */
#include "framework/upgrades/upgrade_data_checker.h"

#include "common/signals/level_signals.h"
#include "common/signals/template_runner_signals.h"
#include "framework/evolve/evolve_manager.h"
#include "framework/upgrades/upgrade_button.h"
#include "framework/upgrades/upgrade_manager.h"
#include "platform/signal_bus.h"

using Corvane::UpgradeType;

void UpgradeDataChecker::Construct(Ref<SignalBus> signalBus, Ref<Corvane::UpgradeManager> upgradeManager,
                                   Ref<Corvane::EvolveManager> evolveManager) {
    _signalBus = signalBus;
    _upgradeManager = upgradeManager;
    _evolveManager = evolveManager;
    signalBus->Subscribe<OnLevelCompletedSignal>(this, &UpgradeDataChecker::resetGateBonuses);
    signalBus->Subscribe<OnLevelFailedSignal>(this, &UpgradeDataChecker::resetGateBonuses);
    signalBus->Subscribe<OnCalendarLevelCompletedSignal>(this, &UpgradeDataChecker::resetGateBonuses);
    signalBus->Subscribe<OnLevelStartedSignal>(this, &UpgradeDataChecker::publishAll);
}

// GetButton finds nothing before the scene has been created, so the handlers are attached on the
// first frame and not in Construct. A kind without a button is passed over.
void UpgradeDataChecker::OnFirstFrame() {
    const auto whenBought = [this](UpgradeType type, auto handler) {
        if (const auto button = _upgradeManager->GetButton(type)) button->OnUpgradedEvent.Add(this, handler);
    };
    whenBought(UpgradeType::Evolve, [this] { _evolveManager->AddUpgradeExpPoint(); });
    whenBought(UpgradeType::FireRate, [this] { publish<OnShooterSpeedChangedSignal>(_fireRate); });
    whenBought(UpgradeType::Power, [this] { publish<OnShooterPowerChangedSignal>(_power); });
    whenBought(UpgradeType::Range, [this] { publish<OnShooterRangeChangedSignal>(_range); });
    publishAll();
}

void UpgradeDataChecker::OnDisable() {
    _signalBus->Unsubscribe<OnLevelCompletedSignal, OnLevelFailedSignal, OnCalendarLevelCompletedSignal,
                            OnLevelStartedSignal>(this);
}

void UpgradeDataChecker::AddGateDouble() {
    _signalBus->Fire<OnShooterDoubleChangedSignal>();
}

void UpgradeDataChecker::AddGateTriple() {
    _signalBus->Fire<OnShooterTripleChangedSignal>();
}

// Bonuses pile up until the reset: with a button value of 100, gates of 5 and -2 leave GateBonus
// at 3 and publish 103.
void UpgradeDataChecker::addGateBonus(Stat& stat, float value) {
    stat.GateBonus += value;
    publishAll();
}

void UpgradeDataChecker::resetGateBonuses() {
    _fireRate.GateBonus = _power.GateBonus = _range.GateBonus = 0;
    publishAll();
}

void UpgradeDataChecker::publishAll() {
    publish<OnShooterSpeedChangedSignal>(_fireRate);
    publish<OnShooterPowerChangedSignal>(_power);
    publish<OnShooterRangeChangedSignal>(_range);
}

template <class Signal>
void UpgradeDataChecker::publish(Stat& stat) {
    const Ref<Corvane::UpgradeButton> button = _upgradeManager->GetButton(stat.Upgrade);
    // Without a button Sum keeps its initial 0, and a gate bonus is stored but does not show in
    // the getters.
    if (!button) return;
    stat.Sum = button->Value() + stat.GateBonus;
    _signalBus->Fire(Signal{stat.Sum});
}
