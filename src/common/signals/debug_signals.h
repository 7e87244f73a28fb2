#pragma once

// What the developer tools ask of the game.

/// Hides or shows the whole main canvas.
struct DebugUIToggleSignal {};

/// Builds a level without changing the saved level numbers.
struct DebugOptionsLoadLevelSignal {
    int Index = 0;
};

struct OnDebugOptionsPlayerSpeedChanged {
    float SpeedValue = 0;
};
struct OnDebugOptionsPlayerSpeedDefaultChanged {};
