/*
 * Keeps the display's settings in one Display held by AppState and works out the render size and
 * the safe area from them at each call, so a new resolution shows in both at once.
 */
#include "platform/screen.h"

#include <optional>

#include "platform/app_state.h"

namespace screen {
namespace {

struct Display {
    Vec2 Device{800, 1733};
    std::optional<Vec2> Resolution;
    Area SafeShare{{0, 0}, {1, 1}};
    int FrameRate = 0;
};

Display& display() {
    return AppState<Display>();
}

Vec2 atLeastOnePixel(int width, int height) {
    // SetDeviceSize divides by this width, so it must not be zero.
    return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace

Vec2 Size() {
    return display().Resolution.value_or(display().Device);
}
int Width() {
    return static_cast<int>(Size().x);
}
int Height() {
    return static_cast<int>(Size().y);
}
void SetResolution(int width, int height) {
    display().Resolution = atLeastOnePixel(width, height);
}

Vec2 DeviceSize() {
    return display().Device;
}

void SetDeviceSize(int width, int height) {
    const Vec2 device = atLeastOnePixel(width, height);
    if (device == display().Device) return;
    display().Device = device;
    // Width() is kept: 400 x 800 on a device that becomes 1000 x 2500 turns into 400 x 1000.
    if (display().Resolution) SetResolution(Width(), static_cast<int>(Size().x / device.x * device.y));
}

Area SafeArea() {
    return {display().SafeShare.Min * Size(), display().SafeShare.Max * Size()};
}
void SetSafeShare(Area share) {
    display().SafeShare = share;
}

int TargetFrameRate() {
    return display().FrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    display().FrameRate = framesPerSecond;
}

}  // namespace screen
