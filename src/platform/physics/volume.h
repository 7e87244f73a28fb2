#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace physics {

/// A box grown by a radius, in the world. This one form is every collider: a box has no radius, a sphere's core is a
/// point and a capsule's core is a line.
struct Volume {
    glm::vec3 Center{0};
    glm::quat Rotation{1, 0, 0, 0};
    glm::vec3 Core{0};  // half sizes
    float Radius = 0;

    bool operator==(const Volume&) const = default;

    /// Half sizes of the box along the world's axes that holds it.
    glm::vec3 Extents() const;
    /// `point` itself when that is inside.
    glm::vec3 ClosestPoint(glm::vec3 point) const;
};

struct Gap {
    float Distance = 0;   // zero when the volumes overlap
    glm::vec3 Point{0};   // on the second volume
    glm::vec3 Normal{0};  // from the second volume towards the first
};

Gap GapBetween(const Volume& first, const Volume& second);

struct Impact {
    float Fraction = 0;  // of the travel
    glm::vec3 Point{0};
    glm::vec3 Normal{0};
};

/// Where `moving` first meets `target` as it goes by `travel`.
std::optional<Impact> Sweep(Volume moving, glm::vec3 travel, const Volume& target);

}  // namespace physics
