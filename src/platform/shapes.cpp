/*
 * Builds triangle meshes as Surface values, made afresh by each call. Solids other than the sharp
 * box are laid down as rings of equal length, which joinRings knits into bands; revolve makes such
 * rings by turning a half outline of Rims about the y axis. addTriangle winds each triangle by its
 * points' normals, so points need outward normals before they are joined. joinRings takes all
 * points present as rings, so separate cap points come after it.
 */
#include "platform/shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <numeric>

using glm::vec2;
using glm::vec3;

namespace shapes {
namespace {

constexpr float kTurn = glm::two_pi<float>();
constexpr float kTiny = 1e-6f;
/// Edges of an outline that meet more sharply than this cosine keep a crease between them.
constexpr float kCrease = 0.7f;

/// A point of a flat outline, with the outline's outward direction there.
struct Rim {
    // In a profile for revolve, x is the distance from the y axis and y the height.
    vec2 Position;
    vec2 Normal;
};

template <class V>
V unit(V vector) {
    const float length = glm::length(vector);
    // A zero vector comes back unchanged, so two equal outline points give a zero normal instead
    // of NaN.
    return length > 0 ? vector / length : vector;
}

vec2 onCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

float cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

vec2 rightOf(vec2 from, vec2 to) {
    return unit(vec2(to.y - from.y, from.x - to.x));
}

int stepsAround(float diameter, float detail) {
    // At detail 1 a diameter of 1 gives 18 steps, and 0.25 gives 11, which becomes 12. The count
    // is even, so that Sphere can halve it, and stays within 4 to 96.
    const float steps = std::clamp(4 + 14 * std::sqrt(std::abs(diameter)), 6.0f, 20.0f) * detail;
    return 2 * std::clamp(int(std::lround(steps / 2)), 2, 48);
}

int stepsOverEdge(float round, float detail) {
    return std::clamp(int(std::lround(detail * (round < 0.1f ? 1 : 2))), 1, 8);
}

vec3 areaNormal(const Surface& surface, uint32_t a, uint32_t b, uint32_t c) {
    const vec3 corner = surface.Points[a].Position;
    return glm::cross(surface.Points[b].Position - corner, surface.Points[c].Position - corner);
}

/// Winds the triangle to face as its points' normals do, and leaves out one without area.
void addTriangle(Surface& surface, uint32_t a, uint32_t b, uint32_t c) {
    const vec3 facing = areaNormal(surface, a, b, c);
    const auto& points = surface.Points;
    const float reach =
        glm::distance(points[a].Position, points[b].Position) + glm::distance(points[a].Position, points[c].Position);
    // The limit grows with the square of the edges, as area does, so scale does not matter. Rings
    // collapsed at a pole or doubled at a crease lose their empty triangles here.
    if (glm::length(facing) <= kTiny * reach * reach) return;
    if (glm::dot(facing, points[a].Normal + points[b].Normal + points[c].Normal) < 0) std::swap(b, c);
    surface.Indices.insert(surface.Indices.end(), {a, b, c});
}

/// Splits along the shorter diagonal, which keeps the outline of a twisted band smooth.
void addQuad(Surface& surface, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    const auto at = [&](uint32_t index) { return surface.Points[index].Position; };
    // The margin settles ties, as in a square, for the a-c diagonal, so that rounding does not
    // split equal quads differently.
    const bool fromA = glm::distance(at(a), at(c)) <= glm::distance(at(b), at(d)) * 1.001f;
    addTriangle(surface, a, b, fromA ? c : d);
    addTriangle(surface, fromA ? a : b, c, d);
}

/// Joins all points so far, taken as closed rings of `ringSize`, each ring to the next.
void joinRings(Surface& surface, uint32_t ringSize) {
    // The point count must be a multiple of `ringSize`, or the last step would reach past the end.
    // With 12 points in rings of 4 it joins at 0 and 4 and stops at 8.
    for (uint32_t ring = 0; ring + ringSize < surface.Points.size(); ring += ringSize) {
        for (uint32_t i = 0; i < ringSize; ++i) {
            const uint32_t here = ring + i, next = ring + (i + 1) % ringSize;
            addQuad(surface, here, next, next + ringSize, here + ringSize);
        }
    }
}

/// Closes a ring with a fan that meets at `apex`.
void capRing(Surface& surface, uint32_t ring, uint32_t ringSize, Surface::Point apex) {
    const auto centre = uint32_t(surface.Points.size());
    surface.Points.push_back(apex);
    for (uint32_t i = 0; i < ringSize; ++i) addTriangle(surface, centre, ring + i, ring + (i + 1) % ringSize);
}

Surface stretched(Surface surface, vec3 scale) {
    for (Surface::Point& point : surface.Points) {
        point.Position *= scale;
        // Normals take the inverse scale to stay upright on the stretched surface: a scale of (2,
        // 1, 1) turns (0.71, 0.71, 0) into (0.45, 0.89, 0). The floor keeps a flat size from
        // dividing by zero.
        point.Normal = unit(point.Normal / glm::max(scale, kTiny));
    }
    return surface;
}

/// Gives a round shape, made `size.x` wide, the depth `size.z`.
Surface oval(Surface surface, vec3 size) {
    return stretched(std::move(surface), {1, 1, size.z / std::max(size.x, kTiny)});
}

// Turns are shares of a full circle from +x, so -0.25 points down and 0.25 up. Both ends are
// included, and `steps` must be at least 1.
void addArc(std::vector<Rim>& profile, vec2 centre, float radius, float fromTurn, float toTurn, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const vec2 normal = onCircle(kTurn * glm::mix(fromTurn, toTurn, float(i) / steps));
        vec2 position = centre + normal * radius;
        // The cosine of a quarter turn comes out slightly off zero, but a pole's ring has to
        // shrink to one place on the axis.
        if (std::abs(position.x) < kTiny) position.x = 0;
        profile.push_back({position, normal});
    }
}

/// The outline's right-hand side is its outside. A sharp corner comes twice, once for each edge.
std::vector<Rim> withNormals(std::span<const vec2> outline) {
    std::vector<Rim> rims;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const vec2 normal = rightOf(outline[i], outline[i + 1]);
        // 0.7 is the cosine of about 45 degrees. At a gentler bend the corner, already added by
        // the edge before, just gets a blended normal; a sharper one adds it again. Three points
        // thus give three or four rims.
        if (!rims.empty() && glm::dot(rims.back().Normal, normal) > kCrease) {
            rims.back().Normal = unit(rims.back().Normal + normal);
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
            const vec2 out = onCircle(kTurn * i / steps);
            surface.Points.push_back({{out.x * rim.Position.x, rim.Position.y, out.y * rim.Position.x},
                                      {out.x * rim.Normal.x, rim.Normal.y, out.y * rim.Normal.x}});
        }
    }
    joinRings(surface, steps);
    return surface;
}

Surface sharpBox(vec3 half) {
    Surface surface;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        vec3 normal(0);
        // Faces come as -x, +x, -y, +y, -z, +z. Face 3 has axis 1 and points to +y, and its
        // corners fill z and x.
        normal[axis] = face % 2 ? 1 : -1;
        for (vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)}) {
            vec3 position = normal;
            position[(axis + 1) % 3] = corner.x;
            position[(axis + 2) % 3] = corner.y;
            surface.Points.push_back({position * half, normal});
        }
        addQuad(surface, face * 4, face * 4 + 1, face * 4 + 2, face * 4 + 3);
    }
    return surface;
}

/// Ear clipping of an anticlockwise polygon.
std::vector<glm::uvec3> triangulate(std::span<const vec2> polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    // A corner can be cut off when it turns left and no remaining point lies in or on its
    // triangle. Points that coincide with its corners are let through, so a doubled outline point
    // does not block it.
    const auto isEar = [&](glm::uvec3 ear) {
        const vec2 a = polygon[ear.x], b = polygon[ear.y], c = polygon[ear.z];
        return cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](uint32_t other) {
                   const vec2 p = polygon[other];
                   return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                          cross(a - c, p - c) >= 0;
               });
    };
    std::vector<glm::uvec3> triangles;
    // After a cut `at` stays, as the next corner moves into its place. A full round of misses ends
    // the loop, so an outline that runs out of ears yields fewer triangles instead of hanging.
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
    // Sums up twice the signed area: the unit square gives 2, or -2 when listed clockwise.
    // Extrude's outward normals and the left turns in triangulate depend on the order.
    for (size_t i = 0; i < polygon.size(); ++i) area += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

/// Points along a Catmull-Rom curve, no further apart than `longest` and closer where it bends.
std::vector<vec3> sampleCurve(std::span<const vec3> points, bool closed, float longest, float detail) {
    const int count = int(points.size());
    const auto at = [&](int i) {
        // A closed curve wraps round. An open one gets a neighbour beyond each end, mirrored
        // through the end point, so that it sets off straight towards the next point.
        if (closed) return points[(i + count) % count];
        if (i < 0) return 2.0f * points[0] - points[1];
        return i < count ? points[i] : 2.0f * points[count - 1] - points[count - 2];
    };
    std::vector<vec3> samples;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const vec3 from = at(i), to = at(i + 1), leaving = (to - at(i - 1)) / 2.0f,
                   arriving = (at(i + 2) - from) / 2.0f;
        const vec3 chord = unit(to - from);
        const float bend = glm::distance(unit(leaving), chord) + glm::distance(chord, unit(arriving));
        const float wanted = std::max(bend * 2 * detail, glm::distance(from, to) / longest);
        // The 0.1 lets a small excess pass: 3.05 takes 3 steps, 3.2 takes 4.
        const int steps = std::clamp(int(std::ceil(wanted - 0.1f)), 1, 256);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            // Cubic Hermite form: a smoothstep blend of the two points, bent to the tangents by
            // the second term. The end, t = 1, is left to the next piece, which starts there.
            samples.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) +
                              t * (1 - t) * ((1 - t) * leaving - t * arriving));
        }
    }
    // The last piece has no successor to add its end. A closed curve repeats its first point,
    // which stationsOn relies on.
    samples.push_back(closed ? points.front() : points.back());
    return samples;
}

/// A place on a tube's centre line, with axes that turn as little as they can from one to the next.
struct Station {
    vec3 Centre, Along, Side;
    float Distance;
};

std::vector<Station> stationsOn(const std::vector<vec3>& line, bool closed) {
    std::vector<Station> stations;
    const size_t last = line.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // A closed line's last point is a copy of its first, so the neighbours skip the copy and
        // both ends get the same direction.
        const vec3 before = line[i > 0 ? i - 1 : closed ? last - 1 : 0];
        const vec3 after = line[i < last ? i + 1 : closed ? 1 : last];
        const vec3 along = unit(after - before);
        // The side is carried on from the station before and squared to the new direction below.
        // The first is y, or x where the line runs nearly along y, as a parallel axis would leave
        // nothing.
        const vec3 side = i > 0 ? stations.back().Side : std::abs(along.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
        const float distance = i > 0 ? stations.back().Distance + glm::distance(before, line[i]) : 0;
        stations.push_back({line[i], along, unit(side - along * glm::dot(side, along)), distance});
    }
    return stations;
}

/// The turn from end to end, nearest to `wanted`, at which a closed tube's strands meet themselves.
float seamlessTurn(const Station& first, const Station& last, float wanted, int strands) {
    const float drift =
        std::atan2(glm::dot(first.Side, glm::cross(last.Along, last.Side)), glm::dot(first.Side, last.Side));
    // Strands are alike, so any whole number of these steps beyond the drift closes the tube. With
    // 3 strands, a drift of 10 degrees and 300 wanted, the result is 10 + 2 * 120 = 250.
    const float period = kTurn / strands;
    return drift + period * std::round((wanted - drift) / period);
}

}  // namespace

Surface Quad(vec3 size) {
    Surface surface;
    for (vec3 corner : {vec3(-1, 0, -1), vec3(1, 0, -1), vec3(1, 0, 1), vec3(-1, 0, 1)}) {
        surface.Points.push_back({corner * size / 2.0f, {0, 1, 0}});
    }
    addQuad(surface, 0, 1, 2, 3);
    return surface;
}

Surface Box(vec3 size, float round, float detail) {
    const vec3 half = size / 2.0f;
    // Rounding cannot exceed half the shortest side, so a box with a side of 0 goes to sharpBox.
    round = std::min({round, half.x, half.y, half.z});
    if (round <= 0) return sharpBox(half);

    // A sphere cut into eighths, each pushed out to its corner.
    const int steps = stepsOverEdge(round, detail);
    // Each quarter holds both its ends, so neighbouring quarters share a direction at different
    // corners, and the gap between them is the flat side. Two steps make 3 points a quarter and 12
    // a ring.
    const uint32_t quarter = steps + 1, ringSize = 4 * quarter;
    const vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Surface surface;
    for (uint32_t ring = 0; ring < 2 * quarter; ++ring) {
        const bool upper = ring >= quarter;
        const bool pole = ring == 0 || ring == 2 * quarter - 1;
        // Subtracting `upper` gives the equator twice, once for each half: with 2 steps, rings 2
        // and 3 both have angle 0, and the upright sides span them.
        vec2 rise = onCircle(kTurn / 4 * (float(ring - upper) / steps - 1));
        // Each quarter of an end ring becomes one exact place, so that four points can close the
        // top and the bottom below.
        if (pole) rise.x = 0;
        for (uint32_t i = 0; i < ringSize; ++i) {
            const vec2 out = onCircle(kTurn / 4 * (i - i / quarter) / steps) * rise.x, corner = corners[i / quarter];
            const vec3 normal(out.x, rise.y, out.y);
            surface.Points.push_back(
                {vec3(corner.x, upper ? 1 : -1, corner.y) * (half - round) + normal * round, normal});
        }
    }
    joinRings(surface, ringSize);
    for (uint32_t ring : {0u, uint32_t(surface.Points.size()) - ringSize}) {
        addQuad(surface, ring, ring + quarter, ring + 2 * quarter, ring + 3 * quarter);
    }
    return surface;
}

Surface Sphere(vec3 size, float detail) {
    const int steps = stepsAround(std::max({size.x, size.y, size.z}), detail);
    std::vector<Rim> profile;
    addArc(profile, {}, 0.5f, -0.25f, 0.25f, steps / 2);
    return stretched(revolve(profile, steps), size);
}

Surface Dome(vec3 size, float detail) {
    const int steps = stepsAround(std::max(size.x, size.z), detail);
    // The floor's rim points down, and the arc repeats it with an outward normal, which keeps the
    // edge sharp. Radius and height are 1 here, hence the halves in the scale.
    std::vector<Rim> profile = {{{0, -0.5f}, {0, -1}}, {{1, -0.5f}, {0, -1}}};
    addArc(profile, {0, -0.5f}, 1, 0, 0.25f, (steps + 2) / 4);
    return stretched(revolve(profile, steps), size * vec3(0.5f, 1, 0.5f));
}

Surface Capsule(vec3 size, float detail) {
    if (size.y <= size.x) return Sphere(size, detail);
    const int steps = stepsAround(std::max(size.x, size.z), detail);
    // A size of (1, 3, 1) puts the arcs' centres at y = -1 and 1; the band that joinRings lays
    // between the arcs is the straight wall.
    const float radius = size.x / 2, straight = size.y / 2 - radius;
    std::vector<Rim> profile;
    addArc(profile, {0, -straight}, radius, -0.25f, 0, (steps + 2) / 4);
    addArc(profile, {0, straight}, radius, 0, 0.25f, (steps + 2) / 4);
    return oval(revolve(profile, steps), size);
}

Surface Cylinder(vec3 size, float round, float detail) {
    round = std::min({round, size.x / 2, size.y / 2});
    if (round <= 0) return Cone(size, 1, detail);
    const vec2 corner = vec2(size) / 2.0f - round;
    std::vector<Rim> profile = {{{0, -size.y / 2}, {0, -1}}};
    addArc(profile, {corner.x, -corner.y}, round, -0.25f, 0, stepsOverEdge(round, detail));
    addArc(profile, corner, round, 0, 0.25f, stepsOverEdge(round, detail));
    profile.push_back({{0, size.y / 2}, {0, 1}});
    return oval(revolve(profile, stepsAround(std::max(size.x, size.z), detail)), size);
}

Surface Cone(vec3 size, float tip, float detail) {
    // `tip` is the top radius as a share of the base's: 0 makes a point, 1 a cylinder.
    const vec2 base(size.x / 2, -size.y / 2), top(size.x / 2 * tip, size.y / 2), slope = rightOf(base, top);
    const Rim profile[] = {{{0, base.y}, {0, -1}}, {base, {0, -1}}, {base, slope},
                           {top, slope},           {top, {0, 1}},   {{0, top.y}, {0, 1}}};
    return oval(revolve(profile, stepsAround(std::max(size.x, size.z), detail)), size);
}

Surface Torus(vec3 size, float arc, float detail) {
    const float share = std::clamp(arc / 360, 0.0f, 1.0f), radius = size.y / 2, reach = size.x / 2 - radius;
    const int steps = std::max(2, int(std::ceil(stepsAround(size.x, detail) * share)));
    const int ringSize = stepsAround(size.y / 2, detail);
    const auto outAt = [&](int step) {
        const vec2 out = onCircle(kTurn * share * (float(step) / steps - 0.5f));
        return vec3(out.y, 0, out.x);
    };
    Surface surface;
    for (int step = 0; step <= steps; ++step) {
        for (int i = 0; i < ringSize; ++i) {
            const vec2 around = onCircle(kTurn * i / ringSize);
            const vec3 normal = outAt(step) * around.x + vec3(0, around.y, 0);
            surface.Points.push_back({outAt(step) * reach + normal * radius, normal});
        }
    }
    joinRings(surface, ringSize);
    if (share < 1) {
        for (int step : {0, steps}) {
            // Points along the ring out of the cut: backwards at the start, forwards at the end.
            const vec3 away = glm::cross(vec3(0, step ? 1 : -1, 0), outAt(step));
            capRing(surface, step * ringSize, ringSize, {outAt(step) * reach + away * radius / 2.0f, away});
        }
    }
    return oval(std::move(surface), size);
}

Surface Lathe(std::span<const vec2> profile, float detail) {
    float widest = 0;
    // Measured for the step count alone. The profile has to run upwards along its outer side to
    // face outwards.
    for (vec2 point : profile) widest = std::max(widest, 2 * point.x);
    return revolve(withNormals(profile), stepsAround(widest, detail));
}

Surface Extrude(std::span<const vec2> outline, float depth, float round) {
    const std::vector<vec2> polygon = anticlockwise(outline);
    const auto count = uint32_t(polygon.size());
    round = std::clamp(round, 0.0f, depth / 2);

    // `wall` holds one point for a smooth corner and two for a crease. `faceByWall` repeats the
    // points of `face` to match, as joinRings needs rings of one length.
    std::vector<vec2> face;
    std::vector<Rim> wall;
    std::vector<vec2> faceByWall;
    for (uint32_t i = 0; i < count; ++i) {
        const vec2 before = rightOf(polygon[(i + count - 1) % count], polygon[i]);
        const vec2 after = rightOf(polygon[i], polygon[(i + 1) % count]);
        const vec2 middle = unit(before + after);
        // Dividing by the cosine moves both edges in by `round`: a right angle shifts its corner
        // by 1.41 times that. The floor of 0.4 limits the shift at sharp tips to 2.5 times.
        face.push_back(polygon[i] - middle * round / std::max(glm::dot(middle, after), 0.4f));
        const bool smooth = glm::dot(before, after) > kCrease;
        wall.push_back({polygon[i], smooth ? middle : before});
        if (!smooth) wall.push_back({polygon[i], after});
        faceByWall.resize(wall.size(), face.back());
    }

    Surface surface;
    const auto addWallRing = [&](float z) {
        for (const Rim& rim : wall) surface.Points.push_back({{rim.Position, z}, {rim.Normal, 0}});
    };
    const auto addFaceRing = [&](const std::vector<vec2>& ring, float side) {
        for (vec2 point : ring) surface.Points.push_back({{point, side * depth / 2}, {0, 0, side}});
    };
    // Rings run from back to front: a depth of 1 with 0.1 of rounding puts them at -0.5, -0.4, 0.4
    // and 0.5. Without rounding the two bevels have no area and drop out.
    addFaceRing(faceByWall, -1);
    addWallRing(round - depth / 2);
    addWallRing(depth / 2 - round);
    addFaceRing(faceByWall, 1);
    joinRings(surface, uint32_t(wall.size()));
    for (float side : {-1.0f, 1.0f}) {
        // The caps get points of their own, one for each corner, since the indices from
        // triangulate count in `face`.
        const auto first = uint32_t(surface.Points.size());
        addFaceRing(face, side);
        for (glm::uvec3 ear : triangulate(face)) addTriangle(surface, first + ear.x, first + ear.y, first + ear.z);
    }
    return surface;
}

std::vector<vec2> Star(vec2 size, int tips, float inner) {
    std::vector<vec2> outline;
    for (int i = 0; i < 2 * tips; ++i) {
        // Starts at the top and goes anticlockwise: 5 tips give 10 points, 36 degrees apart.
        outline.push_back(onCircle(kTurn * (0.25f + 0.5f * i / tips)) * size / 2.0f * (i % 2 ? inner : 1));
    }
    return outline;
}

Surface Tube(std::span<const vec3> points, const TubeStyle& style, float detail) {
    if (points.size() < 2) return {};
    constexpr float kGrooveDepth = 0.22f, kStationsPerTurn = 7;
    const bool twisted = style.Strands > 1;
    const int perStrand = twisted ? std::max(2, int(std::lround(3 * detail))) : 1;
    // A plain tube counts each point of its ring as a strand, so seamlessTurn can close it at the
    // nearest one.
    const int strands = twisted ? style.Strands : stepsAround(style.Thickness / 2, detail);
    const int ringSize = strands * perStrand;
    const float twist = twisted ? style.Twist : 0;
    // Twist is in turns per unit of length: 2 at detail 1 allows 1/14 between samples. Without
    // twist the limit is so large that bends set the steps.
    const float longest = 1 / std::max(std::abs(twist) * kStationsPerTurn * detail, kTiny);

    const std::vector<Station> stations = stationsOn(sampleCurve(points, style.Closed, longest, detail), style.Closed);
    const Station &first = stations.front(), &last = stations.back();
    float turn = kTurn * twist * last.Distance;
    if (style.Closed) turn = seamlessTurn(first, last, turn, strands);

    Surface surface;
    for (const Station& station : stations) {
        const float progress = station.Distance / std::max(last.Distance, kTiny);
        const float radius = style.Thickness / 2 * glm::mix(1.0f, style.Tip, progress);
        const vec3 other = glm::cross(station.Along, station.Side);
        for (int i = 0; i < ringSize; ++i) {
            const vec2 around = onCircle(turn * progress + kTurn * i / ringSize);
            const vec3 out = station.Side * around.x + other * around.y;
            const float groove = twisted && i % perStrand == 0 ? 1 : 0;
            // Each strand's normals lean towards its grooves, so that it is lit as a cord of its own.
            const float lean = twisted && !groove ? 2.0f * (i % perStrand) / perStrand - 1 : 0;
            // The cross product points the way the angle grows: with 3 points a strand, the lean
            // is 0 in the groove, then -1/3 and 1/3.
            surface.Points.push_back({station.Centre + out * radius * (1 - kGrooveDepth * groove),
                                      unit(out + glm::cross(station.Along, out) * lean), groove});
        }
    }
    joinRings(surface, ringSize);
    if (!style.Closed) {
        // Taken before the first cap, which adds its apex to the points.
        const auto lastRing = uint32_t(surface.Points.size()) - ringSize;
        const float bulge = style.Thickness / 4;
        capRing(surface, 0, ringSize, {first.Centre - first.Along * bulge, -first.Along});
        capRing(surface, lastRing, ringSize, {last.Centre + last.Along * bulge * style.Tip, last.Along});
    }
    return surface;
}

Surface Faceted(const Surface& smooth) {
    Surface faceted;
    for (size_t i = 0; i < smooth.Indices.size(); ++i) {
        const uint32_t* triangle = &smooth.Indices[i - i % 3];
        faceted.Points.push_back(smooth.Points[smooth.Indices[i]]);
        // addTriangle has already wound the corners to face outwards, so the flat normal does too.
        // Points are copied for each use, as neighbouring triangles now differ in normal.
        faceted.Points.back().Normal = unit(areaNormal(smooth, triangle[0], triangle[1], triangle[2]));
        faceted.Indices.push_back(uint32_t(i));
    }
    return faceted;
}

}  // namespace shapes
