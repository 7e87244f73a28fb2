/*
 * Relates items on a canvas to the pixels they land on, for choosing picture sizes, aligning sides
 * and finding covered areas. Density works under any projection. Snap, IsLargeAndUpright and
 * PixelsWithin rest on screenDensity, which reads just the scale of the canvas matrix and so fits
 * an upright, flat canvas.
 */
#include "host/desktop/paint/view.h"

#include <algorithm>
#include <cmath>

namespace paint {
namespace {

/// A pulse up to this scale stretches the picture that it has.
constexpr float kStretchAllowed = 1.2f;
/// Of the screen. Cutting round a smaller item costs more than it saves.
constexpr float kLargeShare = 0.04f;
/// In pixels: a side that was snapped to a pixel's edge may have missed it by this much.
constexpr float kRoundingSlack = 0.01f;

float powerOfTwoAbove(float value) {
    return std::exp2(std::ceil(std::log2(value)));
}

}  // namespace

float View::Density(const DrawBox& item) const {
    const Vec4 middle = CanvasToClip * (item.ToCanvas * Vec4(item.Size / 2.f, 0, 1));
    if (middle.w <= 0) return 0;
    const auto along = [&](int axis) {
        const Vec4 step = CanvasToClip * item.ToCanvas[axis];
        // The change of x / w and y / w for one unit along the axis, by the quotient rule. Clip
        // space is 2 wide, hence half the viewport.
        return glm::length((Vec2(step) - Vec2(middle) * step.w / middle.w) / middle.w * Viewport / 2.f);
    };
    return std::max(along(0), along(1));
}

float View::RasterDensity(const DrawBox& item) const {
    const float atRest = IsScreen ? screenDensity().x : 1;
    // With 2 pixels to a unit at rest, a density of 2.4 still gives 2, while 2.5 gives 4.
    return atRest * powerOfTwoAbove(Density(item) / atRest / kStretchAllowed);
}

void View::Snap(DrawBox& item) const {
    if (!IsScreen || Vec2(item.ToCanvas[0]) != Vec2(1, 0) || Vec2(item.ToCanvas[1]) != Vec2(0, 1)) return;
    const Vec2 density = screenDensity();
    const Vec2 corner = Vec2(item.ToCanvas[3]) * density;
    // Rounding both corners rather than the size keeps neighbours touching: 10.4 to 15.7 becomes
    // 10 to 16.
    const Vec2 low = glm::round(corner), high = glm::round(corner + item.Size * density);
    item.Size = glm::max(high - low, 1.f) / density;
    item.ToCanvas[3] = Vec4(low / density, 0, 1);
}

bool View::IsLargeAndUpright(const DrawBox& item) const {
    const Mat4& place = item.ToCanvas;
    const Vec2 share = item.Size * Vec2(place[0].x, place[1].y) * screenDensity() / Viewport;
    // A quarter of the width by a fifth of the height is 0.05, enough. Testing share.x rules out
    // an item mirrored both ways, whose product is positive too.
    return IsScreen && place[0].y == 0 && place[1].x == 0 && share.x > 0 && share.x * share.y >= kLargeShare;
}

std::optional<Cover> View::PixelsWithin(const DrawBox& item, Vec2 min, Vec2 max) const {
    min = item.ToCanvas * Vec4(min, 0, 1);
    max = item.ToCanvas * Vec4(max, 0, 1);
    if (item.Clip) {
        min = glm::max(min, item.Clip->Min);
        max = glm::min(max, item.Clip->Max);
    }
    // Rounds inwards, so partly covered pixels are left out. The slack lets a side at 100.005
    // still start at pixel 100 instead of 101.
    min = glm::max(glm::ceil(min * screenDensity() - kRoundingSlack), 0.f);
    max = glm::min(glm::floor(max * screenDensity() + kRoundingSlack), Viewport);
    return min.x < max.x && min.y < max.y ? std::optional(Cover{min, max}) : std::nullopt;
}

ClipRect View::AreaOf(const Cover& cover) const {
    return {Vec2(cover.Min) / screenDensity(), Vec2(cover.Max) / screenDensity()};
}

Vec2 View::screenDensity() const {
    return Vec2(CanvasToClip[0][0], CanvasToClip[1][1]) * Viewport / 2.f;
}

}  // namespace paint
