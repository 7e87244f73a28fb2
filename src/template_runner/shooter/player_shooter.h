#pragma once

#include "platform/component.h"

class PlayerAnimation;
class SignalBus;
class UpgradeDataChecker;

enum class ShooterValueType { None, Normal, Double, Triple };
ENUM_NAMES(ShooterValueType, None, Normal, Double, Triple)

/// Where the projectiles of one kind of shot start.
struct ShooterValue {
    static void Describe(Fields<ShooterValue>& fields);

    ::ShooterValueType ShooterValueType = ::ShooterValueType::None;
    std::vector<Ref<SceneObject>> CreatePoints;
};

class PlayerShooterData : public Asset {
public:
    static void Describe(Fields<PlayerShooterData>& fields);

    float DefaultFireSpeed = 0;
    float DefaultShooterObjectSpeed = 0;
    float DefaultFireDamage = 0;
    float DefaultFireRange = 0;
};

/// Releases the template player's projectiles, with the numbers that upgrades, gates and evolve stages give.
class PlayerShooter : public Component {
public:
    static void Describe(Fields<PlayerShooter>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<UpgradeDataChecker> upgradeDataChecker);

    void Shoot();
    void ChangeShooterValueType(ShooterValueType type) { _shooterValueType = type; }

    float FireSpeed() const { return (_speed.Published + 1) * _playerShooterData->DefaultFireSpeed + _speed.Added; }
    float ProjectileSpeed() const { return _playerShooterData->DefaultShooterObjectSpeed + _speed.Sum(); }
    float Damage() const { return _playerShooterData->DefaultFireDamage + _power.Sum(); }
    float Range() const { return _playerShooterData->DefaultFireRange + _range.Sum(); }

private:
    /// What an evolve stage adds is kept apart, since every start of a run and every gate publishes anew.
    struct Stat {
        float Sum() const { return Published + Added; }

        float Published = 0;
        float Added = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void setSpeed(Stat speed);
    void release(const SceneObject& point) const;

    ShooterValueType _shooterValueType = ShooterValueType::None;
    std::vector<ShooterValue> _shooterValues;
    Ref<PlayerShooterData> _playerShooterData;
    Ref<PlayerAnimation> _playerAnimation;

    Ref<SignalBus> _signalBus;
    Ref<UpgradeDataChecker> _upgradeDataChecker;
    Stat _speed, _power, _range;
};
