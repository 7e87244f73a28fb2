/*
 * Keeps the time of each frame and deals it out in fixed physics steps. BeginFrame adds the scaled
 * frame to UnsteppedTime, and each TakePhysicsStep takes one step from it until too little is
 * left. The call that returns false also ends the state in which Delta answers with the step's
 * length.
 */
#include "platform/clocks.h"

#include <algorithm>

#include "platform/app_state.h"
#include "platform/core/frame_clock.h"

namespace {

constexpr double kLongestFrame = 0.1;
constexpr float kFastestTimeScale = 100;
constexpr double kRoundingSlack = 1e-7;

FrameClock& frameClock() {
    return AppState<FrameClock>();
}

}  // namespace

void FrameClock::BeginFrame(double realSeconds) {
    // A frame of 0.5 s moves the game by 0.1 s at scale 1, so a stall causes no burst of physics
    // steps; RealTime still gets the full 0.5.
    const double clamped = std::min(realSeconds, kLongestFrame);
    ++FrameCount;
    RealTime += realSeconds;
    Time += clamped * TimeScale;
    UnsteppedTime += clamped * TimeScale;
    UnscaledDelta = static_cast<float>(clamped);
    Delta = UnscaledDelta * TimeScale;
}

bool FrameClock::TakePhysicsStep() {
    IsInPhysicsStep = UnsteppedTime + kRoundingSlack >= clocks::kPhysicsStep;
    if (IsInPhysicsStep) UnsteppedTime -= clocks::kPhysicsStep;
    return IsInPhysicsStep;
}

float FrameClock::StepFraction() const {
    return std::clamp(static_cast<float>(UnsteppedTime) / clocks::kPhysicsStep, 0.0f, 1.0f);
}

namespace clocks {

double Time() {
    return frameClock().Time;
}

float Delta() {
    return frameClock().IsInPhysicsStep ? kPhysicsStep : frameClock().Delta;
}

double TimeSinceSceneLoad() {
    return Time() - frameClock().SceneLoadedAt;
}

float UnscaledDelta() {
    return frameClock().UnscaledDelta;
}

double RealTime() {
    return frameClock().RealTime;
}

float TimeScale() {
    return frameClock().TimeScale;
}

void SetTimeScale(float scale) {
    // A negative scale or a NaN fails the comparison and becomes 0.
    frameClock().TimeScale = scale > 0 ? std::min(scale, kFastestTimeScale) : 0;
}

int64_t FrameCount() {
    return frameClock().FrameCount;
}

}  // namespace clocks
