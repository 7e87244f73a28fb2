#pragma once

#include <benchmark/benchmark.h>

#include "host/desktop/gl_context.h"
#include "host/desktop/renderer.h"
#include "host/desktop/world/world_painter.h"
#include "timings.h"

/// Draws the running app's frames by turns with empty ones, which are a camera and its sky, so that whatever else the
/// machine does weighs on both alike. The aim is that a frame costs at most six times an empty one.
class DrawMeter {
public:
    /// Draws once unmeasured, which rasterises the sprites and compiles the shaders.
    DrawMeter();

    /// Gives the frame's seconds, of which `updateMilliseconds` went by before drawing.
    double Measure(float updateMilliseconds = 0);

    double TimesEmpty() const { return _frames.Mean() / _empties.Mean(); }
    benchmark::UserCounters Counters() const;

private:
    void drawFrame();
    void drawEmpty();

    GlContext _context = GlContext::Offscreen();
    Renderer _renderer;
    CanvasPainter _noLabels;
    WorldPainter _emptyWorld{_noLabels};
    gl::Framebuffer _emptyPicture;
    Timings _frames, _empties;
    int _mostTriangles = 0;
};
