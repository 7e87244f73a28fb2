#pragma once

// The player, the mini games and the shooter of the template runner.

struct OnPlayerIdleStateSignal {};
struct OnPlayerMoveStateSignal {};
struct OnPlayerEvolveStateSignal {};
struct OnPlayerFinishStateSignal {};

struct OnMiniGameEnterSignal {};
struct OnMiniGameExitSignal {};
struct OnMiniGameStateTypeStaticSignal {};
struct OnMiniGameStateTypeMoveableSignal {};

/// An obstacle has lost health.
struct OnObstacleHitSignal {};

struct OnShooterSpeedChangedSignal {
    float Speed = 0;
};
struct OnShooterSpeedAddedSignal {
    float Speed = 0;
};
struct OnShooterPowerChangedSignal {
    float Power = 0;
};
struct OnShooterPowerAddedSignal {
    float Power = 0;
};
struct OnShooterRangeChangedSignal {
    float Range = 0;
};
struct OnShooterRangeAddedSignal {
    float Range = 0;
};
struct OnShooterDoubleChangedSignal {};
struct OnShooterTripleChangedSignal {};
