#pragma once

#include <cstdint>

/// All times are seconds, counted from the app's start, and stand still within a frame.
namespace clocks {

inline constexpr float kPhysicsStep = 0.02f;

/// Scaled time: it follows the time scale, and a long stall counts as one short frame.
double Time();
/// The scaled length of this frame, or kPhysicsStep inside a physics step.
float Delta();
double TimeSinceSceneLoad();

/// The length of this frame whatever the time scale; a long stall is clamped.
float UnscaledDelta();
/// Wall-clock time, stalls and pauses included.
double RealTime();

float TimeScale();
/// Takes effect with the next frame.
void SetTimeScale(float scale);

int64_t FrameCount();

}  // namespace clocks
