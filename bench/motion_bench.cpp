/*
 * Times frames in which tweens or animators move many objects. The objects are made before the
 * loop, so only the frames count.
 */
#include <benchmark/benchmark.h>

#include "platform/tween.h"
#include "support/engine_test.h"

namespace {

struct Stage : EngineTest {
    using EngineTest::Build;
    using EngineTest::RunFrames;
    void TestBody() override {}
};

void FrameOfTweens(benchmark::State& state) {
    Stage stage;
    // Each tween lasts one second, and the loop may run for longer; Yoyo sends the box back and
    // forth.
    for (int i = 0; i < state.range(0); ++i) tween::LocalMove(CreateObject("Box"), {1, 2, 3}, 1).Yoyo();
    for (auto _ : state) stage.RunFrames();
}
BENCHMARK(FrameOfTweens)->Arg(200)->Unit(benchmark::kMicrosecond);

void FrameOfAnimators(benchmark::State& state) {
    Stage stage;
    const Ref<SceneObject> figure = stage.Build(R"(
children: [{name: Body}, {name: Arm}, {name: Leg}]
components:
  Animator:
    Controller:
      states:
        run:
          parts:
            Body: {move.y: [0, 1, 0], scale: [1, 2, 1]}
            Arm: {turn.x: [-30, 30, -30]}
            Leg: {turn.x: [30, -30, 30]}
)");
    // Starts at 1 because the figure built above is the first: an argument of 100 adds 99 copies.
    for (int i = 1; i < state.range(0); ++i) Instantiate(figure);
    for (auto _ : state) stage.RunFrames();
}
BENCHMARK(FrameOfAnimators)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
