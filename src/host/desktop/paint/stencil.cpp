/*
 * Cuts the quads of canvas items down to convex polygons, with texture coordinates carried along.
 * A Stencil starts with the four sides of the item's clip rectangle, if it has one, and Keeping
 * returns a copy with one more edge. Cut then trims a quad by each edge in turn. CutAround uses
 * the same cut on a finished polygon to leave out rectangles of the canvas, and may turn it into
 * several pieces.
 */
#include "host/desktop/paint/stencil.h"

#include <algorithm>

namespace paint {
namespace {

/// The sides of a rectangle of the canvas, as edges in an item's own space that keep its inside.
std::array<Vec3, 4> edgesOf(const ClipRect& area, const Mat4& toCanvas) {
    // The dot product of `x` with (px, py, 1) is the canvas x of the item's point (px, py), so a
    // clip side can be tested without transforming any corner.
    const Vec3 x(toCanvas[0].x, toCanvas[1].x, toCanvas[3].x), y(toCanvas[0].y, toCanvas[1].y, toCanvas[3].y);
    return {x - Vec3(0, 0, area.Min.x), Vec3(0, 0, area.Max.x) - x, y - Vec3(0, 0, area.Min.y),
            Vec3(0, 0, area.Max.y) - y};
}

bool isBeyond(const Stencil::Polygon& polygon, Vec3 edge) {
    return std::ranges::all_of(std::span(polygon.Corners).first(polygon.Count),
                               [&](const Corner& corner) { return glm::dot(edge, Vec3(corner.At, 1)) <= 0; });
}

Stencil::Polygon cut(const Stencil::Polygon& polygon, Vec3 edge) {
    Stencil::Polygon kept;
    const auto keep = [&](const Corner& corner) {
        // A corner exactly on the edge counts as inside, so neighbouring cuts share their border.
        if (kept.Count < kept.Corners.size()) kept.Corners[kept.Count++] = corner;
    };
    for (size_t index = 0; index < polygon.Count; ++index) {
        const Corner& from = polygon.Corners[index];
        const Corner& to = polygon.Corners[(index + 1) % polygon.Count];
        const float fromSide = glm::dot(edge, Vec3(from.At, 1)), toSide = glm::dot(edge, Vec3(to.At, 1));
        if (fromSide >= 0) keep(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;
        // With sides of 3 and -1 the crossing is 3 / 4, three quarters of the way to `to`.
        const float crossing = fromSide / (fromSide - toSide);
        keep({glm::mix(from.At, to.At, crossing), glm::mix(from.Uv, to.Uv, crossing)});
    }
    return kept;
}

}  // namespace

Stencil::Stencil(const DrawBox& item) {
    if (!item.Clip) return;
    for (const Vec3& edge : edgesOf(*item.Clip, item.ToCanvas)) _edges[_count++] = edge;
}

Stencil Stencil::Keeping(Vec2 point, Vec2 normal) const {
    Stencil narrower = *this;
    // The normal need not have unit length, since cutting uses just signs and ratios. A ninth edge
    // makes at() throw.
    narrower._edges.at(narrower._count++) = Vec3(normal, -glm::dot(normal, point));
    return narrower;
}

Stencil::Polygon Stencil::Cut(const Quad& quad) const {
    Polygon polygon{{{{quad.Min, quad.UvAtMin},
                      {{quad.Max.x, quad.Min.y}, {quad.UvAtMax.x, quad.UvAtMin.y}},
                      {quad.Max, quad.UvAtMax},
                      {{quad.Min.x, quad.Max.y}, {quad.UvAtMin.x, quad.UvAtMax.y}}}},
                    4};
    for (const Vec3& edge : std::span(_edges).first(_count)) polygon = cut(polygon, edge);
    return polygon;
}

void CutAround(Stencil::Polygon polygon, const Mat4& toCanvas, std::span<const ClipRect> holes,
               std::vector<Stencil::Polygon>& pieces) {
    // A cut that leaves nothing, or a mere side, ends here.
    if (polygon.Count < 3) return;
    for (; !holes.empty(); holes = holes.subspan(1)) {
        const std::array<Vec3, 4> edges = edgesOf(holes.front(), toCanvas);
        // A polygon wholly past one side misses the hole, and splitting it would only make more
        // pieces.
        if (std::ranges::any_of(edges, [&](Vec3 edge) { return isBeyond(polygon, edge); })) continue;
        // The part outside each side goes on to the remaining holes, and the part inside meets the
        // next side. What is inside all four is dropped. A 10 by 10 square with a hole from (4, 4)
        // to (6, 6) leaves two 4 by 10 strips and two 2 by 4 blocks.
        for (const Vec3& edge : edges) {
            CutAround(cut(polygon, -edge), toCanvas, holes.subspan(1), pieces);
            polygon = cut(polygon, edge);
        }
        return;
    }
    pieces.push_back(polygon);
}

}  // namespace paint
