/*
 * Builds the solid shapes, most of them by turning a profile about y. A profile is a row of rims,
 * each a radius, a height and a normal; `revolve` makes a ring of points from each rim and joins
 * neighbouring rings. Two rims at one place with different normals make a crease, and a rim on the
 * axis closes the shape. Round shapes are made circular first and then stretched to the depth or
 * the box asked for. Boxes and rings of tube place their points themselves.
 */
#include <algorithm>

#include "platform/shapes/building.h"

namespace shapes {
namespace {

int stepsOverEdge(float round, float detail) {
    // At detail 1 a radius of 0.05 gets one step and a radius of 0.2 gets two.
    return std::clamp(int(std::lround(detail * (round < 0.1f ? 1 : 2))), 1, 8);
}

Surface stretched(Surface surface, vec3 scale) {
    for (Surface::Point& point : surface.Points) {
        point.Position *= scale;
        // Normals take the inverse scale to stay at right angles to the surface: doubling x turns
        // (0.71, 0.71, 0) into (0.45, 0.89, 0). The floor avoids a division by zero for a flat
        // shape.
        point.Normal = Unit(point.Normal / glm::max(scale, kTiny));
    }
    return surface;
}

/// Gives a round shape, made `size.x` wide, the depth `size.z`.
Surface oval(Surface surface, vec3 size) {
    // Height and width are already right, so a shape 2 wide and 1 deep is only halved along z.
    return stretched(std::move(surface), {1, 1, size.z / std::max(size.x, kTiny)});
}

// Angles are in turns: -0.25 points down, 0 away from the axis and 0.25 up. Both ends are
// included, which gives `steps` + 1 rims, and `steps` must be at least 1.
void addArc(std::vector<Rim>& profile, vec2 centre, float radius, float fromTurn, float toTurn, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const vec2 normal = OnCircle(kTurn * glm::mix(fromTurn, toTurn, float(i) / steps));
        vec2 position = centre + normal * radius;
        // The cosine of a quarter turn is not quite zero in floating point. Snapping it puts a
        // pole's whole ring on one point, so that the needless halves of its quads have no area
        // and are dropped.
        if (std::abs(position.x) < kTiny) position.x = 0;
        profile.push_back({position, normal});
    }
}

/// The outline's right-hand side is its outside. A sharp corner comes twice, once for each edge.
std::vector<Rim> withNormals(std::span<const vec2> outline) {
    std::vector<Rim> rims;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const vec2 normal = RightOf(outline[i], outline[i + 1]);
        // The last rim still has the normal of its own edge alone, so this compares two
        // neighbouring edges. A right angle keeps both rims; a gentle bend gets one with the mean
        // direction.
        if (!rims.empty() && glm::dot(rims.back().Normal, normal) > kCrease) {
            rims.back().Normal = Unit(rims.back().Normal + normal);
        } else {
            rims.push_back({outline[i], normal});
        }
        rims.push_back({outline[i + 1], normal});
    }
    return rims;
}

Surface revolve(std::span<const Rim> profile, int steps) {
    Surface surface;
    for (const Rim& rim : profile) {
        for (int i = 0; i < steps; ++i) {
            const vec2 out = OnCircle(kTurn * i / steps);
            surface.Points.push_back({{out.x * rim.Position.x, rim.Position.y, out.y * rim.Position.x},
                                      {out.x * rim.Normal.x, rim.Normal.y, out.y * rim.Normal.x}});
        }
    }
    JoinRings(surface, steps);
    return surface;
}

Surface sharpBox(vec3 half) {
    Surface surface;
    for (int face = 0; face < 6; ++face) {
        // Face 3 is axis 1 on its positive side, the top. Each face has four points of its own,
        // because its normal differs from its neighbours'.
        const int axis = face / 2;
        vec3 normal(0);
        normal[axis] = face % 2 ? 1 : -1;
        for (vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)}) {
            vec3 position = normal;
            position[(axis + 1) % 3] = corner.x;
            position[(axis + 2) % 3] = corner.y;
            surface.Points.push_back({position * half, normal});
        }
        AddQuad(surface, face * 4, face * 4 + 1, face * 4 + 2, face * 4 + 3);
    }
    return surface;
}

}  // namespace

Surface Quad(vec3 size) {
    Surface surface;
    // The corners go round the edge, as AddQuad needs; the height is multiplied by zero and has no
    // effect.
    for (vec3 corner : {vec3(-1, 0, -1), vec3(1, 0, -1), vec3(1, 0, 1), vec3(-1, 0, 1)}) {
        surface.Points.push_back({corner * size / 2.0f, {0, 1, 0}});
    }
    AddQuad(surface, 0, 1, 2, 3);
    return surface;
}

Surface Box(vec3 size, float round, float detail) {
    const vec3 half = size / 2.0f;
    // A larger radius would push opposite corners past each other. A box without thickness ends up
    // with no rounding at all.
    round = std::min({round, half.x, half.y, half.z});
    if (round <= 0) return sharpBox(half);

    // A sphere cut into eighths, each pushed out to its corner.
    const int steps = stepsOverEdge(round, detail);
    const uint32_t quarter = steps + 1, ringSize = 4 * quarter;
    const vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Surface surface;
    for (uint32_t ring = 0; ring < 2 * quarter; ++ring) {
        const bool upper = ring >= quarter;
        const bool pole = ring == 0 || ring == 2 * quarter - 1;
        // The equator comes twice, once for each half, and the band between the two makes the
        // upright sides. With two steps the rings lie at -90, -45, 0, 0, 45 and 90 degrees.
        vec2 rise = OnCircle(kTurn / 4 * (float(ring - upper) / steps - 1));
        if (pole) rise.x = 0;
        for (uint32_t i = 0; i < ringSize; ++i) {
            // Likewise each quarter starts in the direction in which the one before ended: with
            // one step the angles are 0, 90, 90, 180 and so on. The gap between two corners
            // becomes a flat side.
            const vec2 out = OnCircle(kTurn / 4 * (i - i / quarter) / steps) * rise.x, corner = corners[i / quarter];
            const vec3 normal(out.x, rise.y, out.y);
            surface.Points.push_back(
                {vec3(corner.x, upper ? 1 : -1, corner.y) * (half - round) + normal * round, normal});
        }
    }
    JoinRings(surface, ringSize);
    // At the poles each quarter has shrunk to one point, so four points, one from each, span the
    // bottom and the top.
    for (uint32_t ring : {0u, uint32_t(surface.Points.size()) - ringSize}) {
        AddQuad(surface, ring, ring + quarter, ring + 2 * quarter, ring + 3 * quarter);
    }
    return surface;
}

Surface Sphere(vec3 size, float detail) {
    const int steps = StepsAround(std::max({size.x, size.y, size.z}), detail);
    std::vector<Rim> profile;
    addArc(profile, {}, 0.5f, -0.25f, 0.25f, steps / 2);
    return stretched(revolve(profile, steps), size);
}

Surface Dome(vec3 size, float detail) {
    const int steps = StepsAround(std::max(size.x, size.z), detail);
    // The base is a disc from the axis to radius 1. The arc starts at the same edge with a
    // sideways normal, which keeps the edge sharp. The scale below halves the width to fit.
    std::vector<Rim> profile = {{{0, -0.5f}, {0, -1}}, {{1, -0.5f}, {0, -1}}};
    addArc(profile, {0, -0.5f}, 1, 0, 0.25f, (steps + 2) / 4);
    return stretched(revolve(profile, steps), size * vec3(0.5f, 1, 0.5f));
}

Surface Capsule(vec3 size, float detail) {
    if (size.y <= size.x) return Sphere(size, detail);
    const int steps = StepsAround(std::max(size.x, size.z), detail);
    // A capsule 1 wide and 3 high has a radius of 0.5 and `straight` = 1: its caps are centred at
    // -1 and 1, and joining the arcs' ends gives the side.
    const float radius = size.x / 2, straight = size.y / 2 - radius;
    std::vector<Rim> profile;
    addArc(profile, {0, -straight}, radius, -0.25f, 0, (steps + 2) / 4);
    addArc(profile, {0, straight}, radius, 0, 0.25f, (steps + 2) / 4);
    return oval(revolve(profile, steps), size);
}

Surface Cylinder(vec3 size, float round, float detail) {
    round = std::min({round, size.x / 2, size.y / 2});
    // An unrounded cylinder is a cone whose top is as wide as its base.
    if (round <= 0) return Cone(size, 1, detail);
    const vec2 corner = vec2(size) / 2.0f - round;
    std::vector<Rim> profile = {{{0, -size.y / 2}, {0, -1}}};
    addArc(profile, {corner.x, -corner.y}, round, -0.25f, 0, stepsOverEdge(round, detail));
    addArc(profile, corner, round, 0, 0.25f, stepsOverEdge(round, detail));
    profile.push_back({{0, size.y / 2}, {0, 1}});
    return oval(revolve(profile, StepsAround(std::max(size.x, size.z), detail)), size);
}

Surface Cone(vec3 size, float tip, float detail) {
    const vec2 base(size.x / 2, -size.y / 2), top(size.x / 2 * tip, size.y / 2), slope = RightOf(base, top);
    // Base and top edge are listed twice, for the disc and for the slope. With a tip of 0 the top
    // disc has no area and vanishes.
    const Rim profile[] = {{{0, base.y}, {0, -1}}, {base, {0, -1}}, {base, slope},
                           {top, slope},           {top, {0, 1}},   {{0, top.y}, {0, 1}}};
    return oval(revolve(profile, StepsAround(std::max(size.x, size.z), detail)), size);
}

Surface Torus(vec3 size, float arc, float detail) {
    const float share = std::clamp(arc / 360, 0.0f, 1.0f), radius = size.y / 2, reach = size.x / 2 - radius;
    const int steps = std::max(2, int(std::ceil(StepsAround(size.x, detail) * share)));
    const int ringSize = StepsAround(size.y / 2, detail);
    const auto outAt = [&](int step) {
        const vec2 out = OnCircle(kTurn * share * (float(step) / steps - 0.5f));
        return vec3(out.y, 0, out.x);
    };
    Surface surface;
    // A full circle repeats its first ring at the end, since JoinRings does not join the last ring
    // to the first.
    for (int step = 0; step <= steps; ++step) {
        for (int i = 0; i < ringSize; ++i) {
            const vec2 around = OnCircle(kTurn * i / ringSize);
            const vec3 normal = outAt(step) * around.x + vec3(0, around.y, 0);
            surface.Points.push_back({outAt(step) * reach + normal * radius, normal});
        }
    }
    JoinRings(surface, ringSize);
    if (share < 1) {
        for (int step : {0, steps}) {
            // Points out of the arc: backwards at its start, forwards at its end. The cap's middle
            // bulges by half the tube's radius.
            const vec3 away = glm::cross(vec3(0, step ? 1 : -1, 0), outAt(step));
            CapRing(surface, step * ringSize, ringSize, {outAt(step) * reach + away * radius / 2.0f, away});
        }
    }
    return oval(std::move(surface), size);
}

Surface Lathe(std::span<const vec2> profile, float detail) {
    float widest = 0;
    // The radius is doubled because StepsAround takes a diameter.
    for (vec2 point : profile) widest = std::max(widest, 2 * point.x);
    return revolve(withNormals(profile), StepsAround(widest, detail));
}

}  // namespace shapes
