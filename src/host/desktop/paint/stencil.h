#pragma once

#include <array>
#include <span>

#include "platform/canvas/draw_list.h"

namespace paint {

/// An upright piece of an item, in the item's own space.
struct Quad {
    Vec2 Min, Max;
    Vec2 UvAtMin, UvAtMax;
};

struct Corner {
    Vec2 At, Uv;
};

/// A convex part of an item's own space. Masks, fills and gleams all cut geometry with one, so none of them breaks a
/// batch and all of them work under any transform.
class Stencil {
public:
    static constexpr size_t kMaxEdges = 8;

    struct Polygon {
        /// Each edge may add a corner, and so may each side of the holes that the polygon is cut around.
        std::array<Corner, 4 + kMaxEdges + 4> Corners;
        size_t Count = 0;
    };

    /// What the item's clip rectangle leaves of it.
    explicit Stencil(const DrawBox& item);

    /// Keeps only the side of the line through `point` that `normal` points to.
    Stencil Keeping(Vec2 point, Vec2 normal) const;
    Polygon Cut(const Quad& quad) const;

private:
    /// A point is kept where dot(edge, (x, y, 1)) is not negative.
    std::array<Vec3, kMaxEdges> _edges;
    size_t _count = 0;
};

/// Appends what is left of an item's polygon outside the holes, which are in canvas space.
void CutAround(Stencil::Polygon polygon, const Mat4& toCanvas, std::span<const ClipRect> holes,
               std::vector<Stencil::Polygon>& pieces);

}  // namespace paint
