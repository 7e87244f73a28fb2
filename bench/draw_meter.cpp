/*
 * Each measurement paints an empty picture and then the app's frame, and keeps both times, so that
 * the counters can set one series against the other. Both drawings end in gl::Finish, since GL
 * calls may return before their work is done and the clock would miss the rest.
 */
#include "draw_meter.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/screen.h"

// The empty picture keeps the screen size found here.
DrawMeter::DrawMeter() : _emptyPicture(IVec2(screen::Size())) {
    drawFrame();
    drawEmpty();
}

double DrawMeter::Measure(float updateMilliseconds) {
    _empties.Milliseconds.push_back(MillisecondsOf([&] { drawEmpty(); }));
    _frames.Milliseconds.push_back(updateMilliseconds + MillisecondsOf([&] { drawFrame(); }));
    _mostTriangles = std::max(_mostTriangles, _renderer.Triangles());
    // Manual iteration times are in seconds, so 5 ms is returned as 0.005.
    return _frames.Milliseconds.back() / 1000;
}

benchmark::UserCounters DrawMeter::Counters() const {
    return {{"frame_ms", _frames.Mean()},
            {"empty_ms", _empties.Mean()},
            {"times_empty", TimesEmpty()},
            {"times_empty_median", _frames.Percentile(50) / _empties.Percentile(50)},
            {"triangles", _mostTriangles}};
}

void DrawMeter::drawFrame() {
    Engine::Current().Redraw([&] { _renderer.Draw(); });
    gl::Finish();
}

void DrawMeter::drawEmpty() {
    const Vec2 size = _emptyPicture.Size();
    const View view({}, {}, Camera().Projection(size.x / size.y), Sky::Current());
    _emptyWorld.Paint(_emptyPicture, view, {}, WorldPainter::Backdrop::Sky);
    gl::Finish();
}
