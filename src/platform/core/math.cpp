/*
 * Converts between rotations, Euler angles in degrees and matrices, and treats directions of
 * almost no length as zero.
 */
#include "platform/math.h"

namespace {

// Maps the -180 to 180 of atan2 to 0 to 360, so -90 becomes 270.
float wrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below zero must not read as a full turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first: z, then x, then y. ToEuler relies on this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cosX = std::hypot(m[2].x, m[2].z);
    const float x = wrapDegrees(std::atan2(-m[2].y, cosX));
    const bool isGimbalLocked = cosX < 1e-4f;
    // With x at a quarter turn, y and z turn about the same line, so y takes the whole turn and z
    // is 0.
    if (isGimbalLocked) return {x, wrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {x, wrapDegrees(std::atan2(m[2].x, m[2].z)), wrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::normalize(glm::angleAxis(glm::radians(degrees), Normalized(axis)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // An up that is zero or parallel to forward gives no side axis, so another is used: for a
    // forward straight up, -kForward.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.5f ? kUp : kForward * -z.y, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float DeltaAngle(float from, float to) {
    // Gives the shorter way round: from 350 to 10, the difference of -340 becomes 20.
    return std::remainder(to - from, 360.0f);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
