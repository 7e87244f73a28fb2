#pragma once

#include "runner/core/core_mono.h"

namespace quelbo::runner {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Points are screen pixels.
struct TouchInfo {
    /// Index 0 also sets the start point.
    void SetPoint(Vec2 position, int index);
    Vec2 GetScreenPoint() const { return screenPointLatest; }
    Vec2 GetScreenPointStart() const { return screenPointStart; }
    Vec2 GetViewpoint() const;
    Vec2 GetViewpointStart() const;
    /// The direction from the start point to the latest, or zero.
    Vec2 GetPointNormal() const { return Normalized(Vec3(screenPointLatest - screenPointStart, 0)); }
    /// 0 before any time has passed.
    float GetSpeed() const {
        return DeltaTime > 0 ? glm::distance(screenPointStart, screenPointLatest) / DeltaTime : 0;
    }

    Vec2 screenPointLatest{0};
    Vec2 screenPointStart{0};
    int TouchIndex = 0;
    Ref<CoreMono> Target;
    float DeltaTime = 0;
    TouchPhase Phase = TouchPhase::Began;
    Ref<CoreMono> TargetDispatcher;
};

struct TouchEvent {
    TouchInfo info;
};

}  // namespace quelbo::runner
