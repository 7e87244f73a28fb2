#pragma once

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/shapes.h"

/// What the shape generators share.
namespace shapes {

using glm::vec2;
using glm::vec3;

constexpr float kTurn = glm::two_pi<float>();
constexpr float kTiny = 1e-6f;
/// Edges of an outline that meet more sharply than this cosine keep a crease between them.
constexpr float kCrease = 0.7f;

/// A point of a flat outline, with the outline's outward direction there.
struct Rim {
    vec2 Position;
    vec2 Normal;
};

template <class V>
V Unit(V vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

inline vec2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

inline vec2 RightOf(vec2 from, vec2 to) {
    return Unit(vec2(to.y - from.y, from.x - to.x));
}

int StepsAround(float diameter, float detail);
/// Winds the triangle to face as its points' normals do, and leaves out one without area.
void AddTriangle(Surface& surface, uint32_t a, uint32_t b, uint32_t c);
/// Splits along the shorter diagonal, which keeps the outline of a twisted band smooth.
void AddQuad(Surface& surface, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
/// Joins all points so far, taken as closed rings of `ringSize`, each ring to the next.
void JoinRings(Surface& surface, uint32_t ringSize);
/// Closes a ring with a fan that meets at `apex`.
void CapRing(Surface& surface, uint32_t ring, uint32_t ringSize, Surface::Point apex);

}  // namespace shapes
