/*
 * Times the engine's frame under moving objects, colliders, tweens and effects. A Stage owns an
 * engine; a benchmark scatters objects over it, gives them components and then calls Measure,
 * which runs the timed loop in steps of a sixtieth of a second. Fliers go round the track
 * meanwhile, and the hits they count show how much colliding the frames contained.
 */
#include <benchmark/benchmark.h>

#include "platform/clocks.h"
#include "platform/content.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "support/temporary_folder.h"

namespace {

constexpr float kTrackLength = 200;
constexpr int kMoving = 200;
constexpr int kTweens = 200;

/// Flies down the track as a bullet does, through one target after another.
struct Flier : Component {
    void OnUpdate() override {
        // At 60 frames a second this is half a unit a frame, so one pass of the track takes about
        // 400 frames.
        Object().Move(kForward * (30 * clocks::Delta()));
        if (Object().Position().z < kTrackLength) return;
        // Goes back by one track length and not to zero, which keeps the overshoot: 200.3 becomes
        // 0.3, and the spacing between fliers holds.
        Object().Move(-kForward * kTrackLength);
        // Follows the jump, so that the sweep starts from the new place and does not span the way
        // back.
        GetComponent<Collider>()->RestartSweep();
    }
    void OnTriggerEnter(Collider&) override { ++Hits; }

    int Hits = 0;
};

class Stage {
public:
    /// Spread evenly down the track, in two lanes.
    std::vector<Ref<SceneObject>> Scatter(int count) {
        const Ref<SceneObject> group = CreateObject("Group");
        std::vector<Ref<SceneObject>> objects;
        for (int i = 0; i < count; ++i) {
            objects.push_back(CreateObject("Thing", group));
            // A count of 4 gives z 0, 50, 100 and 150, with x at -1, 1, -1 and 1. The float comes
            // first, so the division is not an integer one.
            objects.back()->SetPosition({i % 2 ? 1 : -1, 0, kTrackLength * i / count});
        }
        return objects;
    }

    void AddTargets(int count) {
        for (const auto& object : Scatter(count)) object->AddComponent<BoxCollider>()->Size = {1.5f, 2, 0.2f};
    }

    void Measure(benchmark::State& state) {
        // Ten frames go by untimed, which keeps the first frame of the new objects out of the
        // result.
        for (int i = 0; i < 10; ++i) _engine.Frame(1.0 / 60);
        for (auto _ : state) _engine.Frame(1.0 / 60);
    }

private:
    TemporaryFolder _data;
    Engine _engine{{.ContentFolders = {GameContentFolder()}, .DataFolder = _data.Path()}};
};

/// 200 moving objects, 400 colliders and 200 tweens among so many resting objects. The budget is 0.5 ms, and the
/// number of resting objects must not show.
void BusyFrame(benchmark::State& state) {
    Stage stage;
    stage.Scatter(static_cast<int>(state.range(0)));
    stage.AddTargets(200);
    // Flier i starts where target i stands, in the same lane, so a full pass leads through the 100
    // targets of that lane.
    for (const auto& object : stage.Scatter(kMoving)) {
        const Ref<SphereCollider> collider = object->AddComponent<SphereCollider>();
        collider->Radius = 0.2f;
        collider->IsTrigger = collider->IsSwept = true;
        object->AddComponent<Flier>();
    }
    for (const auto& object : stage.Scatter(kTweens)) tween::Scale(object, 2.f, 0.7f).Yoyo();
    stage.Measure(state);

    for (const auto& flier : FindComponents<Flier>()) state.counters["hits"] += flier->Hits;
    // The flag divides the sum by the iterations, so the counter reads as hits per frame.
    state.counters["hits"].flags = benchmark::Counter::kAvgIterations;
}
BENCHMARK(BusyFrame)->ArgName("resting")->Arg(0)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void RestingColliders(benchmark::State& state) {
    Stage stage;
    stage.AddTargets(400);
    stage.Measure(state);
}
BENCHMARK(RestingColliders)->Unit(benchmark::kMillisecond);

void Glitter(benchmark::State& state) {
    Stage stage;
    for (const auto& object : stage.Scatter(100)) Instantiate(LoadTemplate("templates/fx/glitter"), object);
    stage.Measure(state);
}
BENCHMARK(Glitter)->Unit(benchmark::kMillisecond);

}  // namespace
