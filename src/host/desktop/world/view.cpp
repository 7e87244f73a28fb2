/*
 * Holds a camera's position, matrix and light, and answers whether a box can be seen. The
 * constructor takes the six planes of the view out of the matrix; Sees tests a box against them
 * and then against the covers.
 */
#include "host/desktop/world/view.h"

#include "platform/camera.h"
#include "platform/scene.h"

// Members are set in the order of their declaration, so Forward must stay ahead of _groundForward.
// The small share of y keeps the latter from becoming zero when the view looks straight down.
View::View(Vec3 eye, Quat rotation, const Mat4& projection, const Sky& sky)
    : Eye(eye),
      Rotation(rotation),
      Forward(rotation * kForward),
      WorldToClip(projection * glm::inverse(Compose(eye, rotation, Vec3(1)))),
      Light(sky),
      SunDirection(Normalized(sky.SunDirection)),
      _groundForward(Normalized(Forward * Vec3(1, 0.01f, 1))) {
    // A point is inside when x, y and z each lie between -w and w, so every plane is the matrix's
    // last row plus or minus another. glm stores columns, hence the transpose.
    const Mat4 rows = glm::transpose(WorldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

View::View(const Camera& camera, IVec2 pictureSize, std::span<const paint::Cover> covers)
    : View(camera.Object().Position(), camera.Object().Rotation(),
           camera.Projection(float(pictureSize.x) / pictureSize.y), camera.SkyInUse()) {
    _pictureSize = pictureSize;
    _covers = covers;
}

bool View::Sees(const MeshBounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() / 2.0f;
    const bool isInView = std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the corner that reaches farthest inwards, so a box that only touches the view
        // counts as seen.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
    return isInView && !isCovered(box);
}

bool View::isCovered(const MeshBounds& box) const {
    // A view made without a camera leaves here, before the picture size that it was never given is
    // needed.
    if (_covers.empty()) return false;
    MeshBounds pixels;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec4 clip = WorldToClip * Vec4(box.Min + box.Size() * side, 1);
        // A corner level with the eye or behind it has no place in the picture, so the box counts
        // as uncovered.
        if (clip.w <= 0) return false;
        pixels.Add(Vec3(glm::clamp(Vec2(clip) / clip.w * 0.5f + 0.5f, 0.f, 1.f) * _pictureSize, 0));
    }
    // One cover has to hold the whole box; two that hide it only together do not count.
    return std::ranges::any_of(_covers, [&](const paint::Cover& cover) {
        return pixels.Min.x >= cover.Min.x && pixels.Min.y >= cover.Min.y && pixels.Max.x <= cover.Max.x &&
               pixels.Max.y <= cover.Max.y;
    });
}
