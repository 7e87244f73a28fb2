/*
 * Gives a flat outline depth, with bevelled edges and closed faces. The outline is first brought
 * into anticlockwise order, on which both the outward normals and the ear clipping rely. Each
 * corner then yields one inset point for the faces and one or two points for the wall; four rings
 * of these make bevel, wall and bevel, and the triangulated inset outline closes both ends.
 */
#include <algorithm>
#include <numeric>

#include "platform/shapes/building.h"

namespace shapes {
namespace {

float cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Ear clipping of an anticlockwise polygon.
std::vector<glm::uvec3> triangulate(std::span<const vec2> polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](glm::uvec3 ear) {
        const vec2 a = polygon[ear.x], b = polygon[ear.y], c = polygon[ear.z];
        // An ear is a convex corner whose triangle holds no other remaining point. Points that
        // coincide with one of its corners do not count against it.
        return cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](uint32_t other) {
                   const vec2 p = polygon[other];
                   return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                          cross(a - c, p - c) >= 0;
               });
    };
    std::vector<glm::uvec3> triangles;
    // A square loses corner 0 as the ear (3, 0, 1), then corner 1 as (3, 1, 2), and two points are
    // left. A full round without an ear ends the loop, so an outline that cannot be clipped
    // further gives fewer triangles and no endless loop.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const glm::uvec3 ear(left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]);
        if (isEar(ear)) {
            triangles.push_back(ear);
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

std::vector<vec2> anticlockwise(std::span<const vec2> outline) {
    std::vector<vec2> polygon(outline.begin(), outline.end());
    float area = 0;
    // The sum is twice the signed area, which is negative for a clockwise outline.
    for (size_t i = 0; i < polygon.size(); ++i) area += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

}  // namespace

Surface Extrude(std::span<const vec2> outline, float depth, float round) {
    const std::vector<vec2> polygon = anticlockwise(outline);
    const auto count = uint32_t(polygon.size());
    // At half the depth the two wall rings meet in the middle.
    round = std::clamp(round, 0.0f, depth / 2);

    std::vector<vec2> face;
    std::vector<Rim> wall;
    std::vector<vec2> faceByWall;
    for (uint32_t i = 0; i < count; ++i) {
        const vec2 before = RightOf(polygon[(i + count - 1) % count], polygon[i]);
        const vec2 after = RightOf(polygon[i], polygon[(i + 1) % count]);
        const vec2 middle = Unit(before + after);
        // Dividing by the cosine moves both edges in by `round`: a right angle moves its corner by
        // 1.41 times that. The floor of 0.4 stops a sharp tip at 2.5 times.
        face.push_back(polygon[i] - middle * round / std::max(glm::dot(middle, after), 0.4f));
        const bool smooth = glm::dot(before, after) > kCrease;
        wall.push_back({polygon[i], smooth ? middle : before});
        if (!smooth) wall.push_back({polygon[i], after});
        // Repeats the face point for a creased corner, so that face and wall rings have equally
        // many points. The quad between two coinciding points has no area and is left out.
        faceByWall.resize(wall.size(), face.back());
    }

    Surface surface;
    const auto addWallRing = [&](float z) {
        for (const Rim& rim : wall) surface.Points.push_back({{rim.Position, z}, {rim.Normal, 0}});
    };
    const auto addFaceRing = [&](const std::vector<vec2>& ring, float side) {
        for (vec2 point : ring) surface.Points.push_back({{point, side * depth / 2}, {0, 0, side}});
    };
    addFaceRing(faceByWall, -1);
    addWallRing(round - depth / 2);
    addWallRing(depth / 2 - round);
    addFaceRing(faceByWall, 1);
    // Has to come before the loose face points below, which are no rings of this size.
    JoinRings(surface, uint32_t(wall.size()));
    for (float side : {-1.0f, 1.0f}) {
        const auto first = uint32_t(surface.Points.size());
        addFaceRing(face, side);
        // One ear order serves both sides, since AddTriangle winds each by its normals.
        for (glm::uvec3 ear : triangulate(face)) AddTriangle(surface, first + ear.x, first + ear.y, first + ear.z);
    }
    return surface;
}

std::vector<vec2> Star(vec2 size, int tips, float inner) {
    std::vector<vec2> outline;
    for (int i = 0; i < 2 * tips; ++i) {
        // Five tips give ten points 36 degrees apart, from the top anticlockwise; the odd ones are
        // notches.
        outline.push_back(OnCircle(kTurn * (0.25f + 0.5f * i / tips)) * size / 2.0f * (i % 2 ? inner : 1));
    }
    return outline;
}

}  // namespace shapes
