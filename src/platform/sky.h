#pragma once

#include "platform/component.h"

/// The backdrop of a scene and the light that it gives.
class Sky : public Asset {
public:
    static void Describe(Fields<Sky>& fields);

    /// Plain white until one is set.
    static const Sky& Current();
    static void SetCurrent(const Ref<Sky>& sky);

    /// The backdrop behind a point. Its horizon lies where the ground, at height 0, is lost in the haze.
    Color ColorBehind(Vec3 point, Vec3 eye) const;
    /// How much of something this far ahead is hidden by haze, from 0 to 1.
    float HazeAt(float distance) const;

    Color Zenith;
    /// Also the colour of the haze.
    Color Horizon;
    Color Nadir;
    /// Where the haze begins and where it hides everything.
    Vec2 Haze{40, 100};

    /// Towards the sun.
    Vec3 SunDirection = kUp;
    /// The light on what faces the sun.
    Color Sun;
    /// The light on what faces away from the sun: from the sky on upper sides, from the ground on lower ones.
    Color SkyLight;
    Color GroundLight;
    /// Added along the edges of shapes, as far as its alpha says.
    Color Rim = Color().WithAlpha(0);
    /// Multiplies what a blob shadow falls on.
    Color Shadow;
};

/// Makes its sky the current one when it is enabled.
class Skybox : public Component {
public:
    static void Describe(Fields<Skybox>& fields);

    void OnEnable() override { Sky::SetCurrent(Shown); }

    Ref<Sky> Shown;
};
