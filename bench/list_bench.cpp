/*
 * Times a game step and its drawing together while a list scrolls. The script opens the list
 * first, and one lambda then serves both as the unmeasured first frame and as the timed body.
 */
#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "host/desktop/gl.h"
#include "host/desktop/gl_context.h"
#include "host/desktop/renderer.h"
#include "platform/canvas.h"
#include "platform/content.h"
#include "platform/scene.h"
#include "support/temporary_folder.h"

namespace {

/// A whole frame of the real game, drawing included, while the list behind a menu button scrolls up and down. The aim
/// is that of DrawFrame.
void ScrollingList(benchmark::State& state, const char* tap) {
    constexpr int kFramesEachWay = 60;
    // Declared ahead of the renderer, so that it is there when the renderer is made and goes away
    // after it.
    const GlContext context = GlContext::Offscreen();
    const TemporaryFolder data;
    Driver game({.App = {.ContentFolders = {GameContentFolder()}, .DataFolder = data.Path()}});
    for (const char* line : {"put EndlessLevel 2", "menu", tap, "wait 1"}) game.Run(line);
    const Ref<ScrollView> list = FindComponent<ScrollView>();
    // Ends the benchmark with an error when the taps have opened no list, since the lambda below
    // uses it unchecked.
    if (!list) return state.SkipWithError("no list has opened");

    Renderer renderer;
    int frame = 0;
    const auto scroll = [&] {
        // The unmeasured call takes frame 0, so the timed loop starts at frame 1 and the direction
        // turns after 59 iterations.
        list->OnWheel(frame++ / kFramesEachWay % 2 ? -0.5f : 0.5f);
        game.Step();
        Engine::Current().Redraw([&] { renderer.Draw(); });
        gl::Finish();
    };
    scroll();
    for (auto _ : state) scroll();
}

void InRealTime(benchmark::internal::Benchmark* benchmark) {
    // Real time includes waiting for GL, while the CPU time covers the process with all its
    // threads.
    benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(240);
}

BENCHMARK_CAPTURE(ScrollingList, leaderboard, "tap RanksTab")->Apply(InRealTime);
BENCHMARK_CAPTURE(ScrollingList, battle_pass, "tap BattlePassButton")->Apply(InRealTime);

}  // namespace
