/*
 * Cuts quads to a stencil and around holes, turns what is left into triangles, and draws them in
 * the order they were added. Neighbours with the same shading, texture and opacity share a run,
 * and a run is one draw call. The matrix and depth setting are read only in Flush, so what was
 * gathered under one Begin must be flushed before the next.
 */
#include "host/desktop/paint/batch.h"

#include <GLES3/gl3.h>

namespace paint {
namespace {

// The tint leaves here greyed and premultiplied. vExtra carries what a shading needs besides: the
// deep shade for toned, the amount of grey for plain, the edge for letters.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aAt;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aEdgeAndGrey;
uniform mat4 uCanvasToClip;
out vec2 vUv;
flat out vec4 vTint;
flat out vec3 vExtra;

void main() {
    gl_Position = uCanvasToClip * vec4(aAt, 1.0);
    vUv = aUv;
    vec3 tint = mix(aTint.rgb, vec3(dot(aTint.rgb, vec3(0.3, 0.55, 0.15))), aEdgeAndGrey.w);
    vTint = vec4(tint, 1.0) * aTint.a;
#if defined(TONED)
    // The deep shade gains saturation as it darkens, a pale colour most of all: amber turns to rust and cream to tan.
    float peak = max(max(tint.r, tint.g), max(tint.b, 0.001));
    float pale = pow(max(min(min(tint.r, tint.g), tint.b) / peak, 0.001), 3.0);
    vExtra = pow(max(tint / peak, 0.001), vec3(mix(1.6, 5.5, pale))) * peak * mix(0.76, 0.88, pale) * aTint.a;
#elif defined(PLAIN)
    vExtra = aEdgeAndGrey.www;
#else
    vExtra = aEdgeAndGrey.xyz;
#endif
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec4 vTint;
flat in vec3 vExtra;
out vec4 oColor;

void main() {
#if defined(SOLID)
    oColor = vTint;
#else
    vec4 texel = texture(uTexture, vUv);
#endif
#if defined(PLAIN)
    oColor = vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.55, 0.15))), vExtra.x), texel.a) * vTint;
#elif defined(TONED)
    oColor = vec4(texel.r * vTint.rgb + texel.g * vTint.a + texel.b * vExtra, texel.a * vTint.a);
#elif defined(LETTER)
    oColor = vTint * clamp((mix(texel.r, texel.g, vExtra.z) - vExtra.x) * vExtra.y + 0.5, 0.0, 1.0);
#elif defined(GLEAM)
    oColor = vTint * texel.a;
#endif
}
)";

/// In the order of Shading.
constexpr std::array kDefines{"#define SOLID", "#define PLAIN", "#define TONED", "#define LETTER", "#define GLEAM"};

}  // namespace

Batch::Batch()
    : _buffer(sizeof(Vertex),
              {{3, offsetof(Vertex, At)},
               {2, offsetof(Vertex, Uv)},
               {4, offsetof(Vertex, Tint)},
               {4, offsetof(Vertex, EdgeAndGrey)}},
              gl::Buffer::Usage::EveryFrame) {
    for (const char* define : kDefines) _programs.emplace_back(kVertexShader, kFragmentShader, define);
}

void Batch::Begin(const Mat4& canvasToClip, bool depthTest) {
    _canvasToClip = canvasToClip;
    _depthTest = depthTest;
    _holes = {};
}

void Batch::Add(const Quad& quad, const Brush& brush, const Mat4& toCanvas, const Stencil& stencil) {
    if (quad.Max.x <= quad.Min.x || quad.Max.y <= quad.Min.y) return;
    _pieces.clear();
    CutAround(stencil.Cut(quad), toCanvas, _holes, _pieces);
    for (const Stencil::Polygon& piece : _pieces) addPolygon(piece, brush, toCanvas);
}

void Batch::addPolygon(const Stencil::Polygon& polygon, const Brush& brush, const Mat4& toCanvas) {
    // Only Solid can be known to be opaque, since a texture may have see-through texels.
    const bool isOpaque = brush.Kind == Shading::Solid && brush.Tint.a >= 1;
    const Run* last = _runs.empty() ? nullptr : &_runs.back();
    if (!last || last->Kind != brush.Kind || last->Texture != brush.Texture || last->IsOpaque != isOpaque) {
        _runs.push_back({brush.Kind, brush.Texture, isOpaque, _indices.size(), 0});
    }
    const auto first = std::uint32_t(_vertices.size());
    // The shader multiplies the colour by alpha, so an alpha above 1 would brighten it.
    const Vec4 tint(brush.Tint.r, brush.Tint.g, brush.Tint.b, std::min(brush.Tint.a, 1.f));
    for (const Corner& corner : std::span(polygon.Corners).first(polygon.Count)) {
        _vertices.push_back({toCanvas * Vec4(corner.At, 0, 1), corner.Uv, tint, {brush.Edge, brush.Grey}});
    }
    // A fan round the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. This relies on the
    // polygon being convex.
    for (std::uint32_t corner = 2; corner < polygon.Count; ++corner) {
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }
    _runs.back().Count = _indices.size() - _runs.back().First;
}

void Batch::Flush() {
    if (_runs.empty()) return;
    _buffer.Upload(_vertices, _indices);
    glDisable(GL_CULL_FACE);
    (_depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    // Without depth writes, layers at the same depth cover each other by order alone.
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    for (const Run& run : _runs) {
        const gl::Program& program = _programs[size_t(run.Kind)];
        program.Use();
        program.Set("uCanvasToClip", _canvasToClip);
        gl::Switch(GL_BLEND, !run.IsOpaque);
        if (run.Texture) glBindTexture(GL_TEXTURE_2D, run.Texture);
        _buffer.Draw(run.First, run.Count);
    }

    glDisable(GL_BLEND);
    // A later clear of the depth buffer would do nothing while the mask is off.
    glDepthMask(GL_TRUE);
    _triangles += int(_indices.size() / 3);
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

}  // namespace paint
