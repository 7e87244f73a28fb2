#include <benchmark/benchmark.h>

#include <chrono>

#include "driver/driver.h"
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

void measureDrawing(benchmark::State& state) {
    Renderer renderer;
    const auto draw = [&] {
        renderer.Draw();
        gl::Finish();
    };
    Engine::Current().Frame(0, draw);
    // On a busy machine the best frame says more than the mean.
    std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Current().Redraw(draw);
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    state.counters["best_ms"] = best.count();
    state.counters["triangles"] = renderer.Triangles();
}

/// The aim: the full frame costs at most six times the empty one, which is a camera and its sky.
void DrawFrame(benchmark::State& state, std::vector<const char*> templates) {
    const IVec2 size(800, 1733);
    const GlContext context = GlContext::Offscreen();
    const TemporaryFolder data;
    Engine engine({{GameContentFolder() / "../bench/content", GameContentFolder()}, data.Path()});
    UseFontMetrics();
    screen::SetDeviceSize(size.x, size.y);
    for (const char* name : templates) Instantiate(LoadTemplate(name));
    measureDrawing(state);
}

/// The real game, as a driver script leaves it.
void DrawGame(benchmark::State& state, std::vector<const char*> script) {
    const GlContext context = GlContext::Offscreen();
    const TemporaryFolder data;
    Driver driver({.App = {{GameContentFolder()}, data.Path()}});
    for (const char* line : script) {
        const Node answer = *driver.Run(line);
        if (const Node* error = answer.Find("error")) return state.SkipWithError(error->AsText().c_str());
    }
    measureDrawing(state);
}

void InRealTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(100);
}

BENCHMARK_CAPTURE(DrawFrame, empty, {"templates/bench_empty"})->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawFrame, world, {"templates/bench_world"})->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawFrame, full, {"templates/bench_world", "templates/bench_widgets"})->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawGame, loading, {"until Loading…"})->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawGame, menu, {"menu"})->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawGame, run, {"menu", "drag 40 0.2", "wait 2"})->Apply(InRealTime);
BENCHMARK_CAPTURE(DrawGame, pass,
                  {"put EndlessLevel 2", "put BattlePassTotalKeyCount 65", "menu", "tap BattlePassButton", "wait 1"})
    ->Apply(InRealTime);

}  // namespace
