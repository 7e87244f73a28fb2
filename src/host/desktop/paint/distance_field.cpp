/*
 * Makes a small signed distance field from a bitmap's alpha. It finds where coverage crosses one
 * half, moves those points into texels of the field, spreads squared distances around them, and
 * then turns each distance into a level whose side of 128 tells inside from outside. A second
 * channel holds the shape swept downwards.
 */
#include "host/desktop/paint/distance_field.h"

#include <algorithm>
#include <cmath>

namespace paint {
namespace {

struct Grid {
    IVec2 Size;
    std::vector<float> Cells = std::vector<float>(size_t(Size.x) * Size.y);

    float& At(IVec2 cell) { return Cells[size_t(cell.y) * Size.x + cell.x]; }
};

float coverage(const Bitmap& shape, IVec2 at) {
    // Beyond the bitmap is empty, so a shape that touches its border still gets an edge there.
    if (at.x < 0 || at.y < 0 || at.x >= shape.Width || at.y >= shape.Height) return 0;
    return float(shape.Rgba[size_t(at.y * shape.Width + at.x) * 4 + 3]) / 255;
}

/// The points at which the coverage passes one half between two neighbouring pixels.
std::vector<Vec2> edgePoints(const Bitmap& shape) {
    std::vector<Vec2> points;
    for (int y = -1; y < shape.Height; ++y) {
        for (int x = -1; x < shape.Width; ++x) {
            const float here = coverage(shape, {x, y});
            for (const IVec2& step : {IVec2(1, 0), IVec2(0, 1)}) {
                const float next = coverage(shape, IVec2(x, y) + step);
                if ((here < 0.5f) == (next < 0.5f)) continue;
                // Coverage of 0.25 next to 1 crosses a third of the way between the two centres.
                points.push_back(Vec2(x, y) + 0.5f + Vec2(step) * (0.5f - here) / (next - here));
            }
        }
    }
    return points;
}

/// For each texel, the squared distance to the nearest of the points (in texels), up to `reach`.
Grid squaredDistances(const std::vector<Vec2>& points, IVec2 size, int reach) {
    Grid grid{size};
    std::ranges::fill(grid.Cells, float(reach * reach));
    for (const Vec2& point : points) {
        // Visits just the cells near each point; the rest keep the cap.
        const IVec2 from = glm::max(IVec2(point) - reach, 0);
        const IVec2 to = glm::min(IVec2(point) + reach + 1, size);
        for (int y = from.y; y < to.y; ++y) {
            float* row = &grid.At({0, y});
            const float dy = float(y) + 0.5f - point.y;
            for (int x = from.x; x < to.x; ++x) {
                const float dx = float(x) + 0.5f - point.x;
                row[x] = std::min(row[x], dx * dx + dy * dy);
            }
        }
    }
    return grid;
}

}  // namespace

DistanceField MakeDistanceField(const Bitmap& shape, FieldFormat format) {
    std::vector<Vec2> points = edgePoints(shape);
    if (points.empty()) return {};
    Vec2 low = points[0], high = points[0];
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const IVec2 origin = IVec2(low) - format.Reach * format.Reduction;
    // With a Reduction of 8 and a Reach of 4, a low of 20 puts the origin at -12, and a high of
    // 100 gives 112 / 8 + 4 + 1 = 19 texels. Drop adds rows below for the sweep.
    const IVec2 size = (IVec2(high) - origin) / format.Reduction + format.Reach + IVec2(1, format.Drop + 1);
    for (Vec2& point : points) point = (point - Vec2(origin)) / float(format.Reduction);

    Grid grid = squaredDistances(points, size, format.Reach);
    DistanceField field{{size.x, size.y}, origin};
    field.Texels.Rgba.reserve(grid.Cells.size() * 4);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool inside = coverage(shape, origin + IVec2(x, y) * format.Reduction + format.Reduction / 2) >= 0.5f;
            float& level = grid.At({x, y});
            // Distances become levels in place, row by row, because the sweep reads finished rows
            // above. At a Reach of 4, one texel inside is 159 and four or more outside is 1.
            level = 128 + (inside ? 127 : -127) * std::sqrt(level) / float(format.Reach);
            float swept = level;
            for (int above = std::max(0, y - format.Drop); above < y; ++above)
                swept = std::max(swept, grid.At({x, above}));
            field.Texels.Rgba.insert(field.Texels.Rgba.end(), {std::uint8_t(level), std::uint8_t(swept), 0, 255});
        }
    }
    return field;
}

}  // namespace paint
