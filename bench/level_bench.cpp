#include <fmt/format.h>

#include "draw_meter.h"
#include "driver/bot.h"
#include "framework/flow/level_prefab.h"
#include "framework/levels/level_loader.h"
#include "framework/levels/level_manager.h"
#include "game/character/player_char.h"
#include "staged_game.h"

using benchmark::UserCounters;

namespace {

int countLevels() {
    const StagedGame game({});
    return static_cast<int>(Corvane::LevelContainerData::Load()->Levels.size());
}

/// Reports the level at which the counter named `weight` is highest.
void HeaviestLevel(benchmark::State& state, const char* weight, UserCounters (*measure)(int level)) {
    const int levels = countLevels();
    for (auto _ : state) {
        for (int level = 1; level <= levels; ++level) {
            UserCounters counters = measure(level);
            counters["level"] = level;
            if (counters[weight] > state.counters[weight]) state.counters = counters;
        }
    }
}

/// A run that has just begun, with a full stack of ropes, a late game's upgrades, and triple shot throughout.
class HeavyRun : public StagedGame {
public:
    explicit HeavyRun(int level)
        : StagedGame({fmt::format("put Level {}", level), "put FireRateValue 100", "put RangeValue 6",
                      R"(put DataCapacity [{"Level":4},{"Level":3},{"Level":3},{"Level":2},)"
                      R"({"Level":2},{"Level":1},{"Level":1},{"Level":0}])",
                      "menu", "tap StartPanel"}) {
        Player.TakeFrameMilliseconds();
    }

    void Play(const std::function<void()>& afterFrame = [] {}) {
        game::PlayerChar& runner = Find<game::PlayerChar>();
        Player.AfterFrame = [&] {
            if (runner.GetShootType() != game::EShootType::TRIPLE) runner.SetShootType(game::EShootType::TRIPLE);
            afterFrame();
        };
        Bot(Player, {}).Run();
        Player.AfterFrame = nullptr;
    }
};

UserCounters playWithoutDrawing(int level) {
    HeavyRun run(level);
    run.Play();
    const Timings frames{run.Player.TakeFrameMilliseconds()};
    return {{"mean_ms", frames.Mean()}, {"p99_ms", frames.Percentile(99)}};
}

UserCounters playWithDrawing(int level) {
    constexpr int kFramesPerDrawing = 10;
    HeavyRun run(level);
    DrawMeter meter;
    int frame = 0;
    run.Play([&] {
        if (++frame % kFramesPerDrawing == 0) meter.Measure(run.Player.TakeFrameMilliseconds().back());
    });
    return meter.Counters();
}

/// From reading the file to the end of the level's first frame.
double timeBuild(StagedGame& game, int id) {
    constexpr int kBuilds = 5;
    Timings builds;
    for (int i = 0; i < kBuilds; ++i) {
        Destroy(game.Find<Corvane::LevelManager>().GetActiveLevelObject());
        game.Player.Step(2);
        builds.Milliseconds.push_back(MillisecondsOf([&] {
            game.Find<Corvane::LevelManager>().CreateNewLevel(id);
            game.Player.WaitUntil([&] { return bool(game.Find<Corvane::LevelManager>().GetActiveLevelObject()); }, 1);
            game.Player.Step();
        }));
    }
    return builds.Percentile(50);
}

/// The level's elements over and over, one lot behind the other, as often as a level may hold them.
Node lengthened(int level, int times) {
    constexpr double kLevelLength = 160;
    Node file = ParseJson(LevelLoader::LoadResourceString(LevelLoader::LevelName(level)));
    Node& elements = *file.Find("SaveableObjectList");
    const std::vector<Node> lot = elements.AsList();
    times = std::min(times, static_cast<int>(LevelSaveContainer::kMostElements / std::max<size_t>(lot.size(), 1)));
    for (int i = 1; i < times; ++i) {
        for (const Node& element : lot) {
            Node& position = *elements.Append(element).Find("TransformVariables")->Find("Position");
            position.Set("Z", position.At("Z").AsDouble() + i * kLevelLength);
        }
    }
    return file;
}

UserCounters build(int level) {
    StagedGame game({"menu"});
    const double once = timeBuild(game, level);
    game.Content.Write(fmt::format("resources/Levels/JSON/{}.json", LevelLoader::LevelName(level)),
                       ToJson(lengthened(level, 10)));
    return {{"build_ms", once}, {"tenfold_times", timeBuild(game, level) / once}};
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kSecond)->Iterations(1);
}

// The aims: 0.3 ms on average and 1 ms at the 99th percentile; six times an empty frame; 30 ms, and twelve times that
// for ten times the elements.
BENCHMARK_CAPTURE(HeaviestLevel, mean, "mean_ms", playWithoutDrawing)->Apply(Once);
BENCHMARK_CAPTURE(HeaviestLevel, p99, "p99_ms", playWithoutDrawing)->Apply(Once);
BENCHMARK_CAPTURE(HeaviestLevel, drawn, "times_empty", playWithDrawing)->Apply(Once);
BENCHMARK_CAPTURE(HeaviestLevel, build, "build_ms", build)->Apply(Once);

}  // namespace
