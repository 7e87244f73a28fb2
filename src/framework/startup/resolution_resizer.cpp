/*
 * Sets a render size with one side fixed and the other scaled to the device's proportion.
 */
#include "framework/startup/resolution_resizer.h"

#include "platform/screen.h"

namespace Corvane::ResolutionResizer {

void Apply() {
    ResizeForWidth(kReferenceWidth);
    screen::SetTargetFrameRate(kTargetFrameRate);
}

void ResizeForWidth(float reference) {
    const Vec2 device = screen::DeviceSize();
    // A device of 1600 by 2400 at reference 800 gives 800 by 1200; fractions are cut off.
    screen::SetResolution(static_cast<int>(reference), static_cast<int>(reference / device.x * device.y));
}

void ResizeForHeight(float reference) {
    const Vec2 device = screen::DeviceSize();
    screen::SetResolution(static_cast<int>(reference / device.y * device.x), static_cast<int>(reference));
}

}  // namespace Corvane::ResolutionResizer
