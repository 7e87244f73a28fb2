#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/color.h"

// The world is left-handed: x is right, y is up, z is down the track. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// Turns about z, then about x, then about y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward axis is `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn from one angle to another, in [-180, 180].
float DeltaAngle(float from, float to);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
