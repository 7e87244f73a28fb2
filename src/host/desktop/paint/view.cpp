#include "host/desktop/paint/view.h"

#include <algorithm>
#include <cmath>

namespace paint {
namespace {

/// A pulse up to this scale stretches the picture that it has.
constexpr float kStretchAllowed = 1.2f;

float powerOfTwoAbove(float value) {
    return std::exp2(std::ceil(std::log2(value)));
}

}  // namespace

float View::Density(const DrawBox& item) const {
    const Vec4 middle = CanvasToClip * (item.ToCanvas * Vec4(item.Size / 2.f, 0, 1));
    if (middle.w <= 0) return 0;
    const auto along = [&](int axis) {
        const Vec4 step = CanvasToClip * item.ToCanvas[axis];
        return glm::length((Vec2(step) - Vec2(middle) * step.w / middle.w) / middle.w * Viewport / 2.f);
    };
    return std::max(along(0), along(1));
}

float View::RasterDensity(const DrawBox& item) const {
    const float atRest = IsScreen ? screenDensity().x : 1;
    return atRest * powerOfTwoAbove(Density(item) / atRest / kStretchAllowed);
}

void View::Snap(DrawBox& item) const {
    if (!IsScreen || Vec2(item.ToCanvas[0]) != Vec2(1, 0) || Vec2(item.ToCanvas[1]) != Vec2(0, 1)) return;
    const Vec2 density = screenDensity();
    const Vec2 corner = Vec2(item.ToCanvas[3]) * density;
    const Vec2 low = glm::round(corner), high = glm::round(corner + item.Size * density);
    item.Size = glm::max(high - low, 1.f) / density;
    item.ToCanvas[3] = Vec4(low / density, 0, 1);
}

Vec2 View::screenDensity() const {
    return Vec2(CanvasToClip[0][0], CanvasToClip[1][1]) * Viewport / 2.f;
}

}  // namespace paint
