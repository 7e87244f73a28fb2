/*
 * Keeps the speed, power and range of the player's shots and releases pooled projectiles with
 * them. Bus signals and, on the first frame, the upgrade values fill the published and added
 * halves of each stat. Shoot reads the sums when it releases, so a projectile already in flight
 * keeps the numbers it was launched with. The signal bus must be injected before the component is
 * enabled, since OnEnable dereferences it.
 */
#include "template_runner/shooter/player_shooter.h"

#include "common/signals/template_runner_signals.h"
#include "framework/upgrades/upgrade_data_checker.h"
#include "platform/signal_bus.h"
#include "template_runner/player/player_animation.h"
#include "template_runner/shooter/object_pooler.h"
#include "template_runner/shooter/shooter_object.h"
#include "template_runner/tags.h"

void ShooterValue::Describe(Fields<ShooterValue>& fields) {
    fields.Add("ShooterValueType", &ShooterValue::ShooterValueType).Add("CreatePoints", &ShooterValue::CreatePoints);
}

void PlayerShooterData::Describe(Fields<PlayerShooterData>& fields) {
    fields.Add("DefaultFireSpeed", &PlayerShooterData::DefaultFireSpeed)
        .Add("DefaultShooterObjectSpeed", &PlayerShooterData::DefaultShooterObjectSpeed)
        .Add("DefaultFireDamage", &PlayerShooterData::DefaultFireDamage)
        .Add("DefaultFireRange", &PlayerShooterData::DefaultFireRange);
}

void PlayerShooter::Describe(Fields<PlayerShooter>& fields) {
    fields.Add("_shooterValueType", &PlayerShooter::_shooterValueType)
        .Add("_shooterValues", &PlayerShooter::_shooterValues)
        .Add("_playerShooterData", &PlayerShooter::_playerShooterData)
        .Add("_playerAnimation", &PlayerShooter::_playerAnimation)
        .Operation("ChangeShooterValueType", &PlayerShooter::ChangeShooterValueType);
}

void PlayerShooter::Construct(Ref<SignalBus> signalBus, Ref<UpgradeDataChecker> upgradeDataChecker) {
    _signalBus = signalBus;
    _upgradeDataChecker = upgradeDataChecker;
}

void PlayerShooter::OnEnable() {
    SignalBus& bus = *_signalBus;
    bus.Subscribe<OnShooterSpeedChangedSignal>(this, [this](const OnShooterSpeedChangedSignal& to) {
        // A published speed replaces the last one and keeps the added half: from {2, 0.5}, a
        // signal with 3 gives {3, 0.5}.
        setSpeed({to.Speed, _speed.Added});
    });
    bus.Subscribe<OnShooterSpeedAddedSignal>(this, [this](const OnShooterSpeedAddedSignal& by) {
        // Added speed accumulates instead: from {3, 0.5}, a signal with 1 gives {3, 1.5}.
        setSpeed({_speed.Published, _speed.Added + by.Speed});
    });
    bus.Subscribe<OnShooterPowerChangedSignal>(
        this, [this](const OnShooterPowerChangedSignal& to) { _power.Published = to.Power; });
    bus.Subscribe<OnShooterPowerAddedSignal>(this,
                                             [this](const OnShooterPowerAddedSignal& by) { _power.Added += by.Power; });
    bus.Subscribe<OnShooterRangeChangedSignal>(
        this, [this](const OnShooterRangeChangedSignal& to) { _range.Published = to.Range; });
    bus.Subscribe<OnShooterRangeAddedSignal>(this,
                                             [this](const OnShooterRangeAddedSignal& by) { _range.Added += by.Range; });
    bus.Subscribe<OnShooterDoubleChangedSignal>(this, [this] { ChangeShooterValueType(ShooterValueType::Double); });
    bus.Subscribe<OnShooterTripleChangedSignal>(this, [this] { ChangeShooterValueType(ShooterValueType::Triple); });
}

void PlayerShooter::OnDisable() {
    _signalBus->Unsubscribe<OnShooterSpeedChangedSignal, OnShooterSpeedAddedSignal, OnShooterPowerChangedSignal,
                            OnShooterPowerAddedSignal, OnShooterRangeChangedSignal, OnShooterRangeAddedSignal,
                            OnShooterDoubleChangedSignal, OnShooterTripleChangedSignal>(this);
}

void PlayerShooter::OnFirstFrame() {
    // Only the published halves are set here, so what signals have added before the first frame
    // stays.
    setSpeed({_upgradeDataChecker->ShooterObjectFireSpeed(), _speed.Added});
    _power.Published = _upgradeDataChecker->ShooterObjectPower();
    _range.Published = _upgradeDataChecker->ShooterObjectRange();
}

void PlayerShooter::setSpeed(Stat speed) {
    _speed = speed;
    // The animation has to follow each change of speed, which is why speed has a setter while
    // power and range are written directly. With a default of 2, published 0.5 and added 1, the
    // rate is (0.5 + 1) * 2 + 1 = 4.
    _playerAnimation->SetAnimationFireRate(FireSpeed());
}

void PlayerShooter::Shoot() {
    const auto layout = std::ranges::find(_shooterValues, _shooterValueType, &ShooterValue::ShooterValueType);
    // A type without an entry in the list fires nothing.
    if (layout == _shooterValues.end()) return;
    for (const Ref<SceneObject>& point : layout->CreatePoints) release(*point);
}

void PlayerShooter::release(const SceneObject& point) const {
    const Ref<SceneObject> projectile = Pooler::Instance()->ShooterObjectPool()->GetPooledObject(tags::kShooterObject);
    // The pool had no free copy and may not grow. Only this point's projectile is dropped; the
    // other points still ask for theirs.
    if (!projectile) return;
    // A projectile that has flown before hangs under the pool object, so it is detached before it
    // is placed.
    projectile->SetParent(nullptr);
    projectile->SetPosition(point.Position());
    projectile->SetRotation(point.Rotation());
    projectile->GetComponentInChildren<ShooterObject>()->Launch(point, ProjectileSpeed(), Range(), Damage());
    // Activated last, when place, target and damage are set, so that its first update finds them
    // ready. This also marks the copy as taken before the next point asks the pool.
    projectile->SetActive(true);
}
