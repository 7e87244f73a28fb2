#pragma once

#include "platform/component.h"

/// A pooled projectile that flies straight ahead to the end of its range.
class ShooterObject : public Component {
public:
    void Launch(const SceneObject& createPoint, float speed, float range, float power);
    /// Returns it to the pool.
    void Destroy();
    float Power() const { return _power; }

    bool IsShotted = false;
    /// For a target that must count each projectile once.
    bool IsTriggered = false;

private:
    void OnUpdate() override;

    float _speed = 0;
    float _power = 0;
    Vec3 _finalPosition{0};
};

/// Ends a projectile's flight at a gate, a box or a collectable.
class ShooterObjectCollision : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
