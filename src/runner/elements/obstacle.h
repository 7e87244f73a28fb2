#pragma once

#include "runner/elements/level_element_sl.h"

namespace quelbo::runner {

/// What a level element adds to be an obstacle.
class IObstacle {
public:
    /// Scales the knock-back curve of the runner's speed.
    virtual float BackSpeed() const = 0;
    virtual void SetBackSpeed(float speed) = 0;
    virtual float BackSpeedDuration() const = 0;
    virtual void SetBackSpeedDuration(float seconds) = 0;
    virtual float DamageToPlayer() const = 0;
    virtual void SetDamageToPlayer(float damage) = 0;

protected:
    ~IObstacle() = default;
};

class Obstacle : public LevelElement, public IObstacle {
public:
    static void Describe(Fields<Obstacle>& fields);

    void HitFromPlayer(float amount = 1) override;

    float BackSpeed() const override { return _BackSpeed; }
    float BackSpeedDuration() const override { return _BackSpeedDuration; }
    /// These two keep the values that content gave.
    void SetBackSpeed(float) override {}
    void SetBackSpeedDuration(float) override {}
    float DamageToPlayer() const override { return _DamageToPlayer; }
    void SetDamageToPlayer(float damage) override { _DamageToPlayer = damage; }

    float LosePoint = 20;

protected:
    void playSoundHitFromPlayer() override;

private:
    float _BackSpeed = 0;
    float _BackSpeedDuration = 0;
    float _DamageToPlayer = 0;
};

}  // namespace quelbo::runner

struct ObstacleData : game::LevelElementSaveData {};

class ObstacleSL : public ElementRecord<quelbo::runner::Obstacle, ObstacleData> {};
