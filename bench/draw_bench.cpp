/*
 * Measures whole frames, from an almost bare scene to the game's own screens, each through a
 * DrawMeter. The scene or the game has to stand first, because the meter draws the running app as
 * soon as it is constructed. Each iteration then sets its own time, and the meter's counters are
 * handed over once the loop is done.
 */
#include "draw_meter.h"
#include "host/desktop/font_metrics.h"
#include "platform/canvas.h"
#include "platform/content.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "staged_game.h"

namespace {

void measureStill(benchmark::State& state) {
    DrawMeter meter;
    // Measure draws an empty picture as well, so the time is set by hand: what it returns leaves
    // that picture out.
    for (auto _ : state) state.SetIterationTime(meter.Measure());
    state.counters = meter.Counters();
}

/// The world has 25,000 triangles, and the widgets fill the screen.
void DrawFrame(benchmark::State& state, std::vector<const char*> templates) {
    const TemporaryFolder data;
    Engine engine({{GameContentFolder() / "../bench/content", GameContentFolder()}, data.Path()});
    UseFontMetrics();
    // Has to come before the meter, which takes the size of its empty picture from the screen.
    screen::SetDeviceSize(800, 1733);
    for (const char* name : templates) Instantiate(LoadTemplate(name));
    engine.Frame(0);
    measureStill(state);
}

void DrawGame(benchmark::State& state, std::vector<std::string> script) {
    const StagedGame game(script);
    measureStill(state);
}

/// Whole frames, while the list behind a menu button scrolls up and down.
void DrawScrollingList(benchmark::State& state, const char* tap) {
    constexpr int kFramesEachWay = 60;
    // The pass opens from the second level on.
    StagedGame game({"put EndlessLevel 2", "menu", tap, "wait 1"});
    const Ref<ScrollView> list = FindComponent<ScrollView>();
    DrawMeter meter;
    int frame = 0;
    for (auto _ : state) {
        // Frames 0 to 59 divide to 0 and scroll by 0.5, frames 60 to 119 divide to 1 and scroll by
        // -0.5, and frame 120 turns back again.
        list->OnWheel(frame++ / kFramesEachWay % 2 ? -0.5f : 0.5f);
        // The step is timed on its own and passed in, so that the frame's time is update plus
        // drawing.
        state.SetIterationTime(meter.Measure(MillisecondsOf([&] { game.Player.Step(); })));
    }
    state.counters = meter.Counters();
}

void Frames(benchmark::internal::Benchmark* benchmark) {
    // The count is fixed at 240, which makes four legs of 60 frames for a scrolling list.
    benchmark->UseManualTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(240);
}

BENCHMARK_CAPTURE(DrawFrame, empty, {"templates/bench_empty"})->Apply(Frames);
BENCHMARK_CAPTURE(DrawFrame, world, {"templates/bench_world"})->Apply(Frames);
BENCHMARK_CAPTURE(DrawFrame, full, {"templates/bench_world", "templates/bench_widgets"})->Apply(Frames);
BENCHMARK_CAPTURE(DrawGame, loading, {"until Loading…", "wait 0.7"})->Apply(Frames);
BENCHMARK_CAPTURE(DrawGame, menu, {"menu"})->Apply(Frames);
BENCHMARK_CAPTURE(DrawScrollingList, leaderboard, "tap RanksTab")->Apply(Frames);
BENCHMARK_CAPTURE(DrawScrollingList, battle_pass, "tap BattlePassButton")->Apply(Frames);

}  // namespace
