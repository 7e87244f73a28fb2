/*
 * Turns each flake into a quad facing along its own axes and draws all the quads with one call.
 * Paint computes the corners and a hazed, premultiplied colour on the CPU; the fragment stage then
 * carves the outline out of the quad by scaling that colour with a coverage from 0 to 1.
 */
#include "host/desktop/world/flake_painter.h"

#include <GLES3/gl3.h>

namespace {

// Colour and outline are the same at all four corners and so are passed flat; only vWithin varies
// across the quad.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aWithin;
uniform mat4 uToClip;
flat out vec4 vColor;
flat out float vOutline;
out vec2 vWithin;
void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vColor = aColor;
    vWithin = aWithin.xy;
    vOutline = aWithin.z;
}
)";

// The cases are in the order of Flake::Outline.
constexpr const char* kFragment = R"(
flat in vec4 vColor;
flat in float vOutline;
in vec2 vWithin;
out vec4 oColor;
void main() {
    vec2 away = abs(vWithin);
    float inside = max(1.0 - dot(away, away), 0.0);
    float cover = vOutline < 0.5 ? inside * inside
                : vOutline < 1.5 ? inside * 6.0
                : vOutline < 2.5 ? (1.0 - max(away.x, away.y)) * 12.0
                : vOutline < 3.5 ? min(inside, 0.4 - inside) * 12.0
                : vOutline < 4.5 ? (1.0 - away.x - away.y - 5.0 * away.x * away.y) * 5.0
                : inside * inside * (3.0 - 2.0 * inside) * 1.25;
    oColor = vColor * clamp(cover, 0.0, 1.0);
}
)";

}  // namespace

FlakePainter::FlakePainter()
    : _program(kVertex, kFragment),
      _buffer(sizeof(Corner),
              {{3, offsetof(Corner, Position)}, {4, offsetof(Corner, Rgba)}, {3, offsetof(Corner, Within)}},
              gl::Buffer::Usage::EveryFrame) {}

int FlakePainter::Paint(std::span<const Flake> flakes, const View& view) {
    if (flakes.empty()) return 0;
    _corners.clear();
    _indices.clear();
    for (const Flake& flake : flakes) {
        // Haze makes a flake more transparent instead of tinting it, so whatever lies behind shows
        // through.
        const float alpha = Clamp01(flake.Tint.a) * (1 - view.Light.HazeAt(view.DepthOf(flake.Center)));
        // With premultiplied blending, an alpha of 0 adds the colour and keeps all of the
        // background. Red at half opacity becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when
        // additive, so both kinds fit in one batch.
        const Vec4 color = Vec4(Rgb(flake.Tint), flake.IsAdditive ? 0 : 1) * alpha;
        const auto first = uint32_t(_corners.size());
        for (Vec2 within : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            // The outline travels as a float, 3.0 for Ring, and the shader tells the cases apart
            // with thresholds halfway between the whole numbers.
            _corners.push_back(
                {flake.Center + flake.Right * within.x + flake.Up * within.y, color, Vec3(within, int(flake.Shape))});
        }
        // Two triangles share the diagonal from the first corner to the third. The second flake
        // starts at 4 and gives 4, 5, 6 and 4, 6, 7.
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Right and Up may span the quad with either winding, so culling could drop it.
    glDisable(GL_CULL_FACE);
    _program.Use();
    _program.Set("uToClip", view.WorldToClip);
    _buffer.Upload(_corners, _indices);
    _buffer.Draw(0, _indices.size());
    return int(_indices.size() / 3);
}
