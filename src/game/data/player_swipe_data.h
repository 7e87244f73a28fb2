#pragma once

#include "platform/fields.h"

/// How the runner is steered.
class PlayerSwipeData : public Asset {
public:
    static void Describe(Fields<PlayerSwipeData>& fields);

    /// The lowest and the highest x of the runner.
    Vec2 XMinMaxValue{-1.85f, 1.85f};
    Vec2 RotationAngle{-30, 30};
    /// Each pixel dragged moves the runner's target by this times the length of a physics step.
    float LaneSwipeSpeed = 0.5f;
    /// How fast the runner follows its target.
    float LaneSmoothSpeed = 8;
    bool IsRotate = false;
    float Sensitivity = 0.5f;
    float LaneAngle = 5;
};
