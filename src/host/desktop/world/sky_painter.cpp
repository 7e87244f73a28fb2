/*
 * Paints the sky as a coarse grid over the whole picture, with a colour at each corner that the
 * GPU blends in between. The constructor builds the indices once, as they never change, while
 * Paint works out the corners anew for each view.
 */
#include "host/desktop/world/sky_painter.h"

#include <GLES3/gl3.h>

namespace {

// The gradient is worked out at the corners of a grid over the picture, which leaves the pixels nothing to do.
constexpr uint32_t kColumns = 2, kRows = 48;

struct Corner {
    Vec2 Position;
    Vec3 Rgb;
};

// With z equal to w every corner lands at depth 1, the farthest there is. The sky thus passes a
// less-or-equal depth test only where nothing nearer was drawn.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec3 aColor;
out vec3 vColor;
void main() {
    gl_Position = vec4(aPosition, 1.0, 1.0);
    vColor = aColor;
}
)";

constexpr const char* kFragment = R"(
in vec3 vColor;
out vec4 oColor;
void main() {
    oColor = vec4(vColor, 1.0);
}
)";

}  // namespace

SkyPainter::SkyPainter()
    : _program(kVertex, kFragment),
      _buffer(sizeof(Corner), {{2, offsetof(Corner, Position)}, {3, offsetof(Corner, Rgb)}},
              gl::Buffer::Usage::EveryFrame) {
    for (uint32_t cell = 0; cell < kRows * kColumns; ++cell) {
        // A row has three corners but two cells, so each finished row skips one more corner. Cell
        // 2, the first of the second row, has its low corner at 3 and its high one at 6.
        const uint32_t low = cell + cell / kColumns, high = low + kColumns + 1;
        _indices.insert(_indices.end(), {low, high, high + 1, low, high + 1, low + 1});
    }
}

int SkyPainter::Paint(const View& view) {
    const Mat4 clipToWorld = glm::inverse(view.WorldToClip);
    std::vector<Corner> corners;
    for (uint32_t row = 0; row <= kRows; ++row) {
        for (uint32_t column = 0; column <= kColumns; ++column) {
            const Vec2 position = Vec2(column, row) / Vec2(kColumns, kRows) * 2.0f - 1.0f;
            // A clip depth of 1 lies on the far plane; dividing by w gives the point in the world
            // that this corner looks at.
            const Vec4 farthest = clipToWorld * Vec4(position, 1, 1);
            corners.push_back({position, Rgb(view.Light.ColorBehind(farthest / farthest.w, view.Eye))});
        }
    }
    glDisable(GL_CULL_FACE);
    _program.Use();
    _buffer.Upload(corners, _indices);
    _buffer.Draw(0, _indices.size());
    return int(_indices.size() / 3);
}
