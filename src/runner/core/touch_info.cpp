/*
 * Stores screen points and converts them on request through the camera that is main at that
 * moment, so there must be one.
 */
#include "runner/core/touch_info.h"

#include "platform/camera.h"

namespace quelbo::runner {

void TouchInfo::SetPoint(Vec2 position, int index) {
    screenPointLatest = position;
    if (index == 0) screenPointStart = position;
}

Vec2 TouchInfo::GetViewpoint() const {
    return Camera::Main()->ScreenToViewport(screenPointLatest);
}

Vec2 TouchInfo::GetViewpointStart() const {
    return Camera::Main()->ScreenToViewport(screenPointStart);
}

}  // namespace quelbo::runner
