/*
 * Times the canvas under a scroll list of 100 rows: a frame at rest, a frame after a row has
 * moved, and the making of the draw list alone. Each benchmark builds a screen of its own ahead of
 * its loop, so that construction stays out of the timing.
 */
#include <benchmark/benchmark.h>

#include "platform/canvas.h"
#include "platform/canvas/drawing.h"
#include "support/engine_test.h"

namespace {

/// A scroll list of 100 rows, each laid out as a row of its own.
struct ListScreen : EngineTest {
    using EngineTest::RunFrames;
    // The fixture stays abstract without this, and could not be made outside a test.
    void TestBody() override {}

    Ref<SceneObject> Root = Build(R"(
components: {Canvas: {}, CanvasScaler: {}}
children:
  - use: ui/widgets/scroll_list
    rect: {size: [900, 2000]}
    children:
      - name: Viewport/Content
        children:
          - repeat: {count: 100}
            rect: {size: [0, 140]}
            components: {Image: {}, Button: {}, RowLayout: {expand: true, stretch: true}}
            children:
              - {rect: {}, components: {Image: {}}}
              - {rect: {}, components: {Label: {text: Player}}, repeat: {count: 3}}
)");
};

void FrameOfRestingList(benchmark::State& state) {
    ListScreen screen;
    // With 0 the whole list is inactive, which gives a bare frame to set against the 1.
    screen.Root->SetActive(state.range(0));
    for (auto _ : state) screen.RunFrames();
}
BENCHMARK(FrameOfRestingList)->ArgName("active")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void FrameOfReorderedList(benchmark::State& state) {
    ListScreen screen;
    const Ref<SceneObject> content = screen.Root->FindDescendant("Content");
    for (auto _ : state) {
        // ChildCount() lies one past the last index, so the first row is sent behind the others
        // and a new one leads in the next iteration.
        content->Child(0).SetSiblingIndex(content->ChildCount());
        screen.RunFrames();
    }
}
BENCHMARK(FrameOfReorderedList)->Unit(benchmark::kMicrosecond);

void DrawListOfList(benchmark::State& state) {
    ListScreen screen;
    screen.RunFrames();
    // DoNotOptimize keeps the unused result, and so the work behind it, from being dropped.
    for (auto _ : state) benchmark::DoNotOptimize(canvas::DrawScreen());
}
BENCHMARK(DrawListOfList)->Unit(benchmark::kMicrosecond);

}  // namespace
