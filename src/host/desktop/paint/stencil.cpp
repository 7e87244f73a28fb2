#include "host/desktop/paint/stencil.h"

namespace paint {
namespace {

Stencil::Polygon cut(const Stencil::Polygon& polygon, Vec3 edge) {
    Stencil::Polygon kept;
    const auto keep = [&](const Corner& corner) {
        if (kept.Count < kept.Corners.size()) kept.Corners[kept.Count++] = corner;
    };
    for (size_t index = 0; index < polygon.Count; ++index) {
        const Corner& from = polygon.Corners[index];
        const Corner& to = polygon.Corners[(index + 1) % polygon.Count];
        const float fromSide = glm::dot(edge, Vec3(from.At, 1)), toSide = glm::dot(edge, Vec3(to.At, 1));
        if (fromSide >= 0) keep(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;
        const float crossing = fromSide / (fromSide - toSide);
        keep({glm::mix(from.At, to.At, crossing), glm::mix(from.Uv, to.Uv, crossing)});
    }
    return kept;
}

}  // namespace

Stencil::Stencil(const DrawBox& item) {
    if (!item.Clip) return;
    for (int axis : {0, 1}) {
        const Vec3 inCanvas(item.ToCanvas[0][axis], item.ToCanvas[1][axis], item.ToCanvas[3][axis]);
        _edges[_count++] = inCanvas - Vec3(0, 0, item.Clip->Min[axis]);
        _edges[_count++] = Vec3(0, 0, item.Clip->Max[axis]) - inCanvas;
    }
}

Stencil Stencil::Keeping(Vec2 point, Vec2 normal) const {
    Stencil narrower = *this;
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

}  // namespace paint
