#pragma once

#include "platform/math.h"

/// An upright rectangle; y is up.
struct Area {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    Area Intersection(const Area& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    /// Edges count, so that a bare point can touch.
    bool Touches(const Area& other) const { return Intersection(other).Contains(glm::max(Min, other.Min)); }
    /// The upright bounds of what `matrix` makes of it.
    Area Transformed(const Mat4& matrix) const {
        const Vec2 center = matrix * Vec4(Center(), 0, 1);
        const Vec2 reach = (glm::abs(Vec2(matrix[0])) * Size().x + glm::abs(Vec2(matrix[1])) * Size().y) / 2.0f;
        return {center - reach, center + reach};
    }

    friend bool operator==(const Area&, const Area&) = default;
};

namespace screen {

/// The render resolution, in whose pixels the pointer moves. It is the device's until the game sets another.
Vec2 Size();
int Width();
int Height();
/// The width stays when the device's size changes afterwards, and the height follows the new proportion.
void SetResolution(int width, int height);

Vec2 DeviceSize();
void SetDeviceSize(int width, int height);

/// What no notch or system bar covers, in render pixels.
Area SafeArea();
/// Takes shares of the screen: (0, 0) to (1, 1) is all of it.
void SetSafeShare(Area share);

/// 0 leaves the rate to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace screen
