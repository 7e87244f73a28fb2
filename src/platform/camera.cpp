/*
 * Finds the camera for a picture or the screen and converts between the world and its pixels.
 * Cameras enter a shared roster when enabled and leave it when disabled, and Drawing searches only
 * that roster.
 */
#include "platform/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/app_state.h"
#include "platform/layers.h"
#include "platform/roster.h"
#include "platform/scene.h"
#include "platform/screen.h"

void Camera::Describe(Fields<Camera>& fields) {
    // At 0 degrees focalLength would divide by 0, and at 180 the tangent has no bound.
    const auto isSound = [](const Camera& camera) {
        return camera.FieldOfView > 0 && camera.FieldOfView < 180 && camera.Near > 0 && camera.Near < camera.Far;
    };
    const auto knowsLayers = [](const Camera& camera) {
        return std::ranges::all_of(camera.Layers, [](const std::string& name) { return bool(layers::Find(name)); });
    };
    fields.Add("fov", &Camera::FieldOfView)
        .Add("near", &Camera::Near)
        .Add("far", &Camera::Far)
        .Add("layers", &Camera::Layers)
        .Add("picture", &Camera::Picture)
        .AddOptional("sky", &Camera::OwnSky)
        .Require(isSound, "fov must lie between 0 and 180, and near between 0 and far")
        .Require(knowsLayers, "settings/engine does not list one of the layers");
}

Ref<Camera> Camera::Drawing(std::string_view picture) {
    Camera* found = nullptr;
    // The walk goes on after a match, so the last one in the roster wins. With no match the result
    // is null.
    AppState<Roster<Camera>>().ForEach([&](Camera& camera) {
        if (camera.Picture == picture) found = &camera;
    });
    return found;
}

Mat4 Camera::ViewMatrix() const {
    // The scale is fixed at 1, so that scaling the camera's object does not distort the view.
    return glm::inverse(Compose(Object().Position(), Object().Rotation(), Vec3(1)));
}

Mat4 Camera::Projection(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, Near, std::min(Far, SkyInUse().Haze.y));
}

uint32_t Camera::LayerMask() const {
    return layers::Mask(Layers);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::inverse(Object().Rotation()) * (point - Object().Position());
    // With a height of 1080 and 60 degrees, a point 1 to the right and 10 ahead lies about 94
    // pixels right of the centre. A point level with the camera gets the centre itself. Behind it
    // the picture is mirrored, so callers must look at the sign of z.
    const Vec2 offCenter = seen.z != 0 ? Vec2(seen) / seen.z * focalLength() : Vec2();
    return {screen::Size() / 2.0f + offCenter, seen.z};
}

// Undoes WorldToScreen for a z other than 0; at 0 every pixel gives the camera's own position.
Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec3 seen = Vec3((Vec2(point) - screen::Size() / 2.0f) / focalLength(), 1) * point.z;
    return Object().Position() + Object().Rotation() * seen;
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    return point / screen::Size();
}

void Camera::OnEnable() {
    AppState<Roster<Camera>>().Add(this);
}

void Camera::OnDisable() {
    AppState<Roster<Camera>>().Remove(this);
}

float Camera::focalLength() const {
    return screen::Size().y / 2 / std::tan(glm::radians(FieldOfView) / 2);
}

void Portrait::Describe(Fields<Portrait>& fields) {
    fields.Add("view", &Portrait::View).Add("zoom", &Portrait::Zoom);
}
