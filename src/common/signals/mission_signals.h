#pragma once

// The facts of a run that calendar missions count.

struct StickmanBindSignal {};
struct ObstacleHitSignal {};
struct BossKilledSignal {};
struct ReachedFinishSignal {};
struct WatermelonExplodedSignal {};
/// A gate has reached its maximum for the first time.
struct GateMaxedSignal {};
/// One for each merged pair.
struct RopeMergedSignal {};

struct RopeCollectedSignal {
    int count = 0;
};

struct MoneyCollectedSignal {
    /// Rounded down, before the income stat is applied.
    int amount = 0;
};
