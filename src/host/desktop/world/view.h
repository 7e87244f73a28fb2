#pragma once

#include <array>
#include <span>

#include "host/desktop/paint/cover.h"
#include "platform/model.h"
#include "platform/sky.h"

class Camera;

/// A point of view and the light in which it sees the world.
struct View {
    View(Vec3 eye, Quat rotation, const Mat4& projection, const Sky& sky);
    /// `covers` must outlast the view.
    View(const Camera& camera, IVec2 pictureSize, std::span<const paint::Cover> covers = {});

    /// How far ahead of the eye the point is.
    float DepthOf(Vec3 point) const { return glm::dot(point - Eye, Forward); }
    /// The same over the ground, so that the upper and lower parts of something upright are equally far.
    float GroundDepthOf(Vec3 point) const { return glm::dot(point - Eye, _groundForward); }
    bool Sees(const MeshBounds& box) const;
    std::span<const paint::Cover> Covers() const { return _covers; }

    Vec3 Eye;
    Quat Rotation;
    Vec3 Forward;
    Mat4 WorldToClip;
    const Sky& Light;
    Vec3 SunDirection;

private:
    bool isCovered(const MeshBounds& box) const;

    Vec3 _groundForward;
    /// Each faces inwards.
    std::array<Vec4, 6> _planes;
    Vec2 _pictureSize;
    std::span<const paint::Cover> _covers;
};

inline Vec4 Rgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline Vec3 Rgb(Color color) {
    return Rgba(color);
}
