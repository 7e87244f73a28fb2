#pragma once

#include <cstdint>

/// The state behind platform/clocks.h, which the Engine winds.
struct FrameClock {
    void BeginFrame(double realSeconds);
    /// Uses up one physics step's worth of this frame's time, if that much is left.
    bool TakePhysicsStep();
    /// How far the frame has come from the last physics step towards the next, from 0 to 1.
    float StepFraction() const;

    double Time = 0;
    double RealTime = 0;
    double SceneLoadedAt = 0;
    double UnsteppedTime = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float TimeScale = 1;
    int64_t FrameCount = 0;
    bool IsInPhysicsStep = false;
};
