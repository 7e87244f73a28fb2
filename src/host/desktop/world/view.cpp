#include "host/desktop/world/view.h"

#include "platform/camera.h"
#include "platform/scene.h"

View::View(Vec3 eye, Quat rotation, const Mat4& projection, const Sky& sky)
    : Eye(eye),
      Rotation(rotation),
      Forward(rotation * kForward),
      WorldToClip(projection * glm::inverse(Compose(eye, rotation, Vec3(1)))),
      Light(sky),
      SunDirection(Normalized(sky.SunDirection)),
      _groundForward(Normalized(Forward * Vec3(1, 0.01f, 1))) {
    const Mat4 rows = glm::transpose(WorldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

View::View(const Camera& camera, IVec2 pictureSize)
    : View(camera.Object().Position(), camera.Object().Rotation(),
           camera.Projection(float(pictureSize.x) / pictureSize.y), camera.SkyInUse()) {}

bool View::Sees(const MeshBounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() / 2.0f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}
