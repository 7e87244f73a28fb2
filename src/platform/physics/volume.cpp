/*
 * Measures gaps between rounded boxes and sweeps one against another. The distance is found
 * between the bare cores, by clamping when one is a point and otherwise by Bullet's GJK search,
 * and the radii are taken off afterwards. Sweep() repeats that measurement as it advances the
 * mover.
 */
#include "platform/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace physics {
namespace {

constexpr float kTouching = 1e-3f;
// A sweep that has not come within kTouching after this many advances counts as a miss.
constexpr int kMostAdvances = 32;

// Bullet's constructor takes a collision margin off the half sizes. Both are overwritten so that
// the core goes in exactly, even one with zero sizes such as a capsule's line.
struct CoreShape : btBoxShape {
    explicit CoreShape(glm::vec3 core) : btBoxShape({1, 1, 1}) {
        m_collisionMargin = 0;
        m_implicitShapeDimensions = {core.x, core.y, core.z};
    }
};

btTransform poseAt(glm::vec3 at, glm::quat turn) {
    // Bullet takes w last, whereas glm's quaternion constructor takes it first.
    return btTransform({turn.x, turn.y, turn.z, turn.w}, {at.x, at.y, at.z});
}

glm::vec3 directionOrUp(glm::vec3 offset) {
    const float length = glm::length(offset);
    return length > 1e-6f ? offset / length : glm::vec3(0, 1, 0);
}

glm::vec3 closestOnCore(const Volume& volume, glm::vec3 point) {
    const glm::vec3 local = glm::conjugate(volume.Rotation) * (point - volume.Center);
    const glm::vec3 clamped = glm::clamp(local, -volume.Core, volume.Core);
    // An inside point is returned as it came, without the rounding of a turn there and back, since
    // callers compare it for equality.
    return clamped == local ? point : volume.Center + volume.Rotation * clamped;
}

// How far the core extends from its center along a unit direction. An unturned core of (1, 2, 3)
// reaches 0.6 * 1 + 0.8 * 2 = 2.2 along (0.6, 0.8, 0).
float coreReachAlong(const Volume& volume, glm::vec3 direction) {
    return glm::dot(glm::abs(glm::conjugate(volume.Rotation) * direction), volume.Core);
}

struct Nearest {
    glm::vec3 OnFirst, OnSecond;
};

Nearest searchCores(const Volume& first, const Volume& second, const btVector3& guess) {
    // Measured from the first volume, so that precision does not fade far down the track.
    const CoreShape a(first.Core), b(second.Core);
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(&a, poseAt({}, first.Rotation), &b,
                                   poseAt(second.Center - first.Center, second.Rotation), guess, found)) {
        // No separation was found. Giving one point twice makes the distance zero, which
        // GapBetween() takes as overlap.
        const glm::vec3 shared = closestOnCore(second, closestOnCore(first, second.Center));
        return {shared, shared};
    }
    const auto world = [&](const btVector3& at) { return first.Center + glm::vec3(at.x(), at.y(), at.z()); };
    return {world(found.witnesses[0]), world(found.witnesses[1])};
}

/// One and the same point when the cores overlap.
Nearest nearestOnCores(const Volume& first, const Volume& second) {
    if (first.Core == glm::vec3(0)) return {first.Center, closestOnCore(second, first.Center)};
    if (second.Core == glm::vec3(0)) return {closestOnCore(first, second.Center), second.Center};

    // Now and then the search stops short. It has not when the cores leave the whole gap that it found clear.
    Nearest nearest;
    for (const btVector3& guess : {btVector3(0, 0, 1), btVector3(1, -1, -1), btVector3(-1, 1, -1)}) {
        nearest = searchCores(first, second, guess);
        const float apart = glm::distance(nearest.OnFirst, nearest.OnSecond);
        if (apart <= kTouching) break;
        const glm::vec3 normal = (nearest.OnFirst - nearest.OnSecond) / apart;
        // The found points lie on the cores, so the true gap is at most `apart`; it is at least
        // `clear`, the space between the cores along the normal. When the two nearly agree, the
        // result is right. Otherwise the next guess is tried, and the last result stands if none
        // passes.
        const float clear = glm::dot(first.Center - second.Center, normal) - coreReachAlong(first, normal) -
                            coreReachAlong(second, normal);
        if (apart - clear <= 2 * kTouching) break;
    }
    return nearest;
}

/// The face of `volume` through which `point` would leave soonest.
glm::vec3 nearestFace(const Volume& volume, glm::vec3 point) {
    const glm::vec3 local = glm::conjugate(volume.Rotation) * (point - volume.Center);
    // The smallest depth wins. With a core of (1, 2, 3) and a local point of (0.5, -1.9, 0) the
    // depths are (0.5, 0.1, 3), so the face is -y.
    const glm::vec3 depth = volume.Core - glm::abs(local);
    int axis = depth.x < depth.y ? 0 : 1;
    if (depth.z < depth[axis]) axis = 2;
    glm::vec3 face(0);
    face[axis] = local[axis] < 0 ? -1.f : 1.f;
    return volume.Rotation * face;
}

}  // namespace

glm::vec3 Volume::Extents() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    // Each turned axis adds its absolute share, while the radius reaches equally far every way. A
    // core of (1, 1, 0) turned 45 degrees about z gives about 1.41 in x and y before the radius.
    return glm::abs(axes[0]) * Core.x + glm::abs(axes[1]) * Core.y + glm::abs(axes[2]) * Core.z + Radius;
}

glm::vec3 Volume::ClosestPoint(glm::vec3 point) const {
    const glm::vec3 onCore = closestOnCore(*this, point);
    return glm::distance(point, onCore) <= Radius ? point : onCore + directionOrUp(point - onCore) * Radius;
}

Gap GapBetween(const Volume& first, const Volume& second) {
    const auto [onFirst, onSecond] = nearestOnCores(first, second);
    const float apart = glm::distance(onFirst, onSecond);
    // Points this close give no reliable direction, so the normal comes from a face of the second
    // core instead.
    const glm::vec3 normal = apart > kTouching / 2 ? (onFirst - onSecond) / apart : nearestFace(second, first.Center);
    return {std::max(apart - first.Radius - second.Radius, 0.f), onSecond + normal * second.Radius, normal};
}

// Both are convex, so the mover can always advance as far as the plane that separates them.
std::optional<Impact> Sweep(Volume moving, glm::vec3 travel, const Volume& target) {
    const glm::vec3 start = moving.Center;
    float fraction = 0;
    for (int advance = 0; advance < kMostAdvances; ++advance) {
        const Gap gap = GapBetween(moving, target);
        // Checked before any advance, so volumes that touch at the start give a fraction of 0 even
        // when moving apart.
        if (gap.Distance <= kTouching) return Impact{fraction, gap.Point, gap.Normal};
        const float closing = -glm::dot(travel, gap.Normal);
        if (closing <= 0) break;
        // With a gap of 4 and a travel of 10 straight at the target, the fraction becomes 0.4. A
        // slanted approach closes more slowly along the normal and may take several advances.
        fraction += gap.Distance / closing;
        if (fraction > 1) break;
        moving.Center = start + travel * fraction;
    }
    return std::nullopt;
}

}  // namespace physics
