/*
 * Turns lists of points into triangles for the shape generators. Callers append points with their
 * normals first and then join them by index, because the winding of a triangle is decided from
 * those normals. JoinRings reads the whole point list as rings, so it has to run before CapRing or
 * a caller appends loose points.
 */
#include "platform/shapes/building.h"

#include <algorithm>

namespace shapes {
namespace {

vec3 areaNormal(const Surface& surface, uint32_t a, uint32_t b, uint32_t c) {
    const vec3 corner = surface.Points[a].Position;
    return glm::cross(surface.Points[b].Position - corner, surface.Points[c].Position - corner);
}

}  // namespace

int StepsAround(float diameter, float detail) {
    const float steps = std::clamp(4 + 14 * std::sqrt(std::abs(diameter)), 6.0f, 20.0f) * detail;
    // Rounding the half keeps the count even, from 4 to 96: a diameter of 0.25 at detail 1 gives
    // 11 steps, which become 2 * 6 = 12.
    return 2 * std::clamp(int(std::lround(steps / 2)), 2, 48);
}

void AddTriangle(Surface& surface, uint32_t a, uint32_t b, uint32_t c) {
    const vec3 facing = areaNormal(surface, a, b, c);
    const auto& points = surface.Points;
    const float reach =
        glm::distance(points[a].Position, points[b].Position) + glm::distance(points[a].Position, points[c].Position);
    // The cross product grows with the square of the size, and so does this limit, so that tiny
    // shapes keep their triangles.
    if (glm::length(facing) <= kTiny * reach * reach) return;
    if (glm::dot(facing, points[a].Normal + points[b].Normal + points[c].Normal) < 0) std::swap(b, c);
    surface.Indices.insert(surface.Indices.end(), {a, b, c});
}

void AddQuad(Surface& surface, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    const auto at = [&](uint32_t index) { return surface.Points[index].Position; };
    // The margin lets diagonals of equal length split from `a` whatever their rounding errors.
    const bool fromA = glm::distance(at(a), at(c)) <= glm::distance(at(b), at(d)) * 1.001f;
    AddTriangle(surface, a, b, fromA ? c : d);
    AddTriangle(surface, fromA ? a : b, c, d);
}

void JoinRings(Surface& surface, uint32_t ringSize) {
    // Three rings of 8 points start at 0, 8 and 16, and the last is only joined to.
    for (uint32_t ring = 0; ring + ringSize < surface.Points.size(); ring += ringSize) {
        for (uint32_t i = 0; i < ringSize; ++i) {
            const uint32_t here = ring + i, next = ring + (i + 1) % ringSize;
            AddQuad(surface, here, next, next + ringSize, here + ringSize);
        }
    }
}

void CapRing(Surface& surface, uint32_t ring, uint32_t ringSize, Surface::Point apex) {
    const auto centre = uint32_t(surface.Points.size());
    surface.Points.push_back(apex);
    for (uint32_t i = 0; i < ringSize; ++i) AddTriangle(surface, centre, ring + i, ring + (i + 1) % ringSize);
}

Surface Faceted(const Surface& smooth) {
    Surface faceted;
    for (size_t i = 0; i < smooth.Indices.size(); ++i) {
        // Index 4 belongs to the triangle that starts at 4 - 4 % 3 = 3.
        const uint32_t* triangle = &smooth.Indices[i - i % 3];
        faceted.Points.push_back(smooth.Points[smooth.Indices[i]]);
        faceted.Points.back().Normal = Unit(areaNormal(smooth, triangle[0], triangle[1], triangle[2]));
        faceted.Indices.push_back(uint32_t(i));
    }
    return faceted;
}

}  // namespace shapes
