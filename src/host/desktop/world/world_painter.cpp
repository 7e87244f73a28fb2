#include "host/desktop/world/world_painter.h"

#include <GLES3/gl3.h>

namespace {

/// A label up to this far behind the middle of a see-through panel still counts as being on it.
constexpr float kLabelLead = 0.3f;
constexpr int kTrianglesPerHandOver = 5000;

void beginOpaque() {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

/// `source` weighs the colour that is drawn.
void beginBlending(GLenum source) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
}

/// Makes everything fail the depth test there.
void shutOut(std::span<const paint::Cover> covers) {
    glEnable(GL_SCISSOR_TEST);
    glClearDepthf(0);
    for (const paint::Cover& cover : covers) {
        glScissor(cover.Min.x, cover.Min.y, cover.Max.x - cover.Min.x, cover.Max.y - cover.Min.y);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
}

DrawBox& boxOf(DrawItem& item) {
    return std::visit([](DrawBox& box) -> DrawBox& { return box; }, item);
}

Vec3 middleOf(const DrawBox& box) {
    return box.ToCanvas * Vec4(box.Size / 2.0f, 0, 1);
}

}  // namespace

void WorldPainter::Paint(const gl::Framebuffer& target, const View& view, const Sighting& sighting, Backdrop backdrop,
                         DrawList labels) {
    target.Bind();
    beginOpaque();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    shutOut(view.Covers());
    paintOpaque(sighting, view);
    if (backdrop == Backdrop::Sky) _triangles += _sky.Paint(view);

    handOver();
    beginBlending(GL_DST_COLOR);
    _triangles += _flakes.Paint(sighting.Shadows, view);
    paintSeeThrough(sighting, std::move(labels), view, target.Size());
    beginBlending(GL_ONE);
    _triangles += _flakes.Paint(sighting.Particles, view);

    beginOpaque();
    target.Resolve();
    handOver();
}

int WorldPainter::EndFrame() {
    _meshes.DropUnused();
    return std::exchange(_triangles, 0);
}

void WorldPainter::paintOpaque(const Sighting& sighting, const View& view) {
    int handedOver = _triangles;
    for (const Sighting::Piece& piece : sighting.Opaque) {
        _triangles += _meshes.Paint(piece.Draw, view);
        if (_triangles - handedOver < kTrianglesPerHandOver) continue;
        handOver();
        handedOver = _triangles;
    }
}

// A CPU rasteriser fills no pixel before it is told to, and then does so on its own threads while this one goes on
// with the next vertices. A GPU needs no telling, and one that works in tiles would be slowed by it.
void WorldPainter::handOver() const {
    if (_isCpuRasteriser) glFlush();
}

void WorldPainter::paintSeeThrough(const Sighting& sighting, DrawList labels, const View& view, IVec2 viewport) {
    auto next = labels.begin();
    const auto paintLabelsBeyond = [&](float depth) {
        DrawList beyond;
        for (; next != labels.end() && view.GroundDepthOf(middleOf(boxOf(*next))) > depth; ++next) {
            DrawBox& box = boxOf(*next);
            box.Tint.a *= 1 - view.Light.HazeAt(view.DepthOf(middleOf(box)));
            beyond.push_back(std::move(*next));
        }
        if (!beyond.empty()) _labels.PaintWorld(beyond, view.WorldToClip, viewport);
    };
    for (const Sighting::Piece& piece : sighting.SeeThrough) {
        paintLabelsBeyond(piece.Depth + kLabelLead);
        beginBlending(GL_SRC_ALPHA);
        _triangles += _meshes.Paint(piece.Draw, view);
    }
    paintLabelsBeyond(std::numeric_limits<float>::lowest());
}
