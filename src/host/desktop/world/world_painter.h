#pragma once

#include "host/desktop/canvas_painter.h"
#include "host/desktop/world/sighting.h"
#include "host/desktop/world/sky_painter.h"

/// Draws the three-dimensional part of a picture, pass by pass.
class WorldPainter {
public:
    enum class Backdrop { Sky, Clear };

    explicit WorldPainter(CanvasPainter& labelPainter) : _labels(labelPainter) {}

    /// Replaces the target's picture, with premultiplied alpha, and resolves it. `labels` run from far to near.
    void Paint(const gl::Framebuffer& target, const View& view, const Sighting& sighting, Backdrop backdrop,
               DrawList labels = {});
    /// The triangles drawn since the last call, labels aside.
    int EndFrame();

private:
    void paintOpaque(const Sighting& sighting, const View& view);
    void handOver() const;
    void paintSeeThrough(const Sighting& sighting, DrawList labels, const View& view, IVec2 viewport);

    CanvasPainter& _labels;
    MeshPainter _meshes;
    SkyPainter _sky;
    FlakePainter _flakes;
    bool _isCpuRasteriser = gl::IsCpuRasteriser();
    int _triangles = 0;
};
