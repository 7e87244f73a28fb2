#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/sky.h"

/// Looks along its object's forward axis. Screen points are render pixels from the bottom left, viewport points run
/// from 0 to 1, and the z of both is the distance ahead of the camera.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The running camera that draws to the screen; of several, the one enabled last.
    static Ref<Camera> Main() { return Drawing({}); }
    /// The running camera that draws the sprite "camera:<picture>".
    static Ref<Camera> Drawing(std::string_view picture);

    Mat4 ViewMatrix() const;
    const Sky& SkyInUse() const { return OwnSky ? *OwnSky : Sky::Current(); }
    /// `aspect` is width over height. Ends at `Far` or where the haze hides everything, whichever is nearer.
    Mat4 Projection(float aspect) const;
    uint32_t LayerMask() const;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec2 ScreenToViewport(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

    /// From the bottom of the picture to its top.
    float FieldOfView = 60;
    float Near = 0.3f;
    float Far = 200;
    /// Empty: every layer.
    std::vector<std::string> Layers;
    /// Set for a camera that draws into a canvas image, on a clear background, instead of the screen.
    std::string Picture;
    /// In place of the current sky.
    Ref<Sky> OwnSky;

private:
    /// How many screen pixels a unit of length covers, one unit ahead.
    float focalLength() const;
};

/// On the root of a template: how its picture, the sprite "model:<template>", is taken.
class Portrait : public Component {
public:
    static void Describe(Fields<Portrait>& fields);

    /// The Euler angles of the camera. At zero it looks down the track, as the player does.
    Vec3 View{15, -25, 0};
    /// At 1 the model just fits.
    float Zoom = 1;
};
