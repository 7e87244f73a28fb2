#include <benchmark/benchmark.h>

#include "host/desktop/font_metrics.h"
#include "host/desktop/gl.h"
#include "host/desktop/gl_context.h"
#include "host/desktop/renderer.h"
#include "platform/content.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "support/temporary_folder.h"

namespace {

/// The aim: the full frame costs at most six times the empty one, which is a camera and its sky.
void DrawFrame(benchmark::State& state, std::vector<const char*> templates) {
    const IVec2 size(800, 1733);
    const GlContext context = GlContext::Offscreen();
    const TemporaryFolder data;
    Engine engine({{GameContentFolder() / "../bench/content", GameContentFolder()}, data.Path()});
    UseFontMetrics();
    screen::SetDeviceSize(size.x, size.y);
    for (const char* name : templates) Instantiate(LoadTemplate(name));

    Renderer renderer;
    const auto draw = [&] {
        renderer.Draw();
        gl::Finish();
    };
    engine.Frame(0, draw);
    for (auto _ : state) engine.Redraw(draw);
    state.counters["triangles"] = renderer.Triangles();
}

void InRealTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(DrawFrame, empty, {"templates/bench_empty"})->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawFrame, world, {"templates/bench_world"})->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawFrame, full, {"templates/bench_world", "templates/bench_widgets"})->Apply(InRealTime);

}  // namespace
