#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

/// Triangles without colour. The cross product of a triangle's first two edges points outwards, so that in our
/// left-handed world it runs clockwise seen from outside.
struct Surface {
    struct Point {
        glm::vec3 Position;
        glm::vec3 Normal;
        /// 1 at the bottom of a twisted tube's groove, 0 on its crests and on every other shape.
        float Groove = 0;
    };

    std::vector<Point> Points;
    std::vector<uint32_t> Indices;
};

/// Generated shapes. Those with a `size` fill that box around the origin; round ones stand along y. How many
/// triangles a curve gets follows from its size, times `detail`. `round` is the radius of the edges.
namespace shapes {

/// Lies flat and faces up.
Surface Quad(glm::vec3 size);
Surface Box(glm::vec3 size, float round, float detail);
Surface Sphere(glm::vec3 size, float detail);
/// The upper half of a sphere, closed below.
Surface Dome(glm::vec3 size, float detail);
Surface Capsule(glm::vec3 size, float detail);
Surface Cylinder(glm::vec3 size, float round, float detail);
/// `tip` is the width of the top as a share of the base's.
Surface Cone(glm::vec3 size, float tip, float detail);
/// Lies flat; `size.y` is its thickness. An arc under 360 degrees is centred on +z and closed at its ends.
Surface Torus(glm::vec3 size, float arc, float detail);
/// Turns a profile of (radius, height) points, listed from the bottom up, about y.
Surface Lathe(std::span<const glm::vec2> profile, float detail);
/// Gives a simple polygon in the x-y plane, listed either way round, a depth along z.
Surface Extrude(std::span<const glm::vec2> outline, float depth, float round);
/// An outline for `Extrude`, one tip up; `inner` is how far out the notches lie, as a share of the tips' reach.
std::vector<glm::vec2> Star(glm::vec2 size, int tips, float inner);

struct TubeStyle {
    float Thickness = 0.1f;
    /// The thickness at the far end, as a share of that at the start.
    float Tip = 1;
    /// From 2 up the tube is a twisted cord.
    int Strands = 1;
    /// Turns of the strands in a unit of length.
    float Twist = 1.5f;
    bool Closed = false;
};

/// Follows a smooth curve through the points.
Surface Tube(std::span<const glm::vec3> points, const TubeStyle& style, float detail);

/// The same triangles, each shaded as a flat facet.
Surface Faceted(const Surface& smooth);

}  // namespace shapes
