/*
 * Finds what a player could read or point at in the world, as pixels of the main camera. Texts
 * walks the canvas draw list and keeps text that is big enough on screen and in view, while
 * PointOf puts one object through the same projection. Both fetch the camera anew on each call and
 * give an empty result without one.
 */
#include "driver/world_view.h"

#include "platform/camera.h"
#include "platform/canvas/drawing.h"
#include "platform/mesh.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace world_view {
namespace {

constexpr float kSmallestReadablePixels = 12;

std::optional<Vec2> project(const Camera& camera, Vec3 worldPoint) {
    const Vec3 point = camera.WorldToScreen(worldPoint);
    // Depth is tested too, since a point behind the camera can still land on x and y inside the
    // screen.
    const bool isInView = point.z > camera.Near && point.z < camera.Far && Area{{}, screen::Size()}.Contains(point);
    return isInView ? std::optional(Vec2(point)) : std::nullopt;
}

std::optional<Vec2> pointIfReadable(const Camera& camera, const TextDraw& text) {
    const Vec3 centre = text.ToCanvas * Vec4(text.Size / 2.0f, 0, 1);
    // With w = 0 the matrix turns and scales this vector but does not move it, so centre + em lies
    // one font size from the centre.
    const Vec3 em = text.ToCanvas * Vec4(0, text.Format.Size, 0, 0);
    const float pixels = glm::distance(Vec2(camera.WorldToScreen(centre)), Vec2(camera.WorldToScreen(centre + em)));
    return pixels >= kSmallestReadablePixels ? project(camera, centre) : std::nullopt;
}

}  // namespace

std::vector<Text> Texts() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    std::vector<Text> texts;
    const SceneObject& eye = camera->Object();
    for (const DrawItem& item : canvas::DrawWorld(eye.Position(), eye.Rotation(), camera->Far)) {
        const TextDraw* text = std::get_if<TextDraw>(&item);
        if (!text || text->Text.empty()) continue;
        if (const std::optional<Vec2> point = pointIfReadable(*camera, *text)) texts.push_back({text->Text, *point});
    }
    return texts;
}

std::optional<Vec2> PointOf(const SceneObject& object) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !object.GetComponentInChildren<Mesh>()) return std::nullopt;
    return project(*camera, object.Position());
}

}  // namespace world_view
