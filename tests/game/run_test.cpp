/*
 * Builds a game scene whose three levels hold no objects, so that what a test places is all that
 * stands in the runner's way. The level files are written in the constructor, before the app loads
 * them. OpenMenu then stores the ropes and lets the app run, StartRun takes it into a run, and
 * NextLevel and Place work from there.
 */
#include "run_test.h"

#include <fmt/format.h>

#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "game/data/data_capacity.h"
#include "game/ropes/whirlcord.h"
#include "platform/content.h"
#include "platform/stores.h"

RunTest::RunTest() {
    Options.Scene = "game";
    WriteContent("resources/LevelContainer.yaml", "Levels: [a, b, c]");
    for (int id = 1; id <= 3; ++id) {
        WriteContent(fmt::format("resources/Levels/JSON/Level_{}.json", id), R"({"SaveableObjectList":[]})");
    }
}

void RunTest::OpenMenu(const std::vector<int>& savedRopes) {
    std::vector<game::CapacityItem> items;
    for (const int level : savedRopes) items.push_back({level});
    Run("put DataCapacity " + ToJson(ToNode(items)));
    Game().Wait(2);
}

void RunTest::StartRun() {
    Fire<OnButtonStartClickedSignal>();
    ASSERT_EQ(State(), Corvane::GameState::Game);
}

void RunTest::NextLevel() {
    // Recording begins before the run is completed, so a level built at any later step is counted,
    // even one that arrives before the wait starts.
    const auto created = Record<OnLevelCreatedSignal>();
    Resolve<Corvane::GameManager>()->GameCompleted();
    Game().Step(3);
    Fire<OnNextLevelButtonClickedSignal>();
    WaitUntil([&] { return !created->empty(); });
}

Ref<SceneObject> RunTest::Place(const std::string& yaml, float ahead) {
    // The counter gives each call its own file, placed_1 and then placed_2, so one test can place
    // several different objects.
    const std::string name = fmt::format("templates/placed_{}", ++_placedCount);
    WriteContent(name + ".yaml", yaml);
    const Ref<SceneObject> placed = Instantiate(LoadTemplate(name));
    placed->Move(RunnerAt() + kForward * ahead);
    return placed;
}

void RunTest::WaitUntil(const std::function<bool()>& condition) {
    EXPECT_TRUE(Game().WaitUntil(condition, 10));
}

std::vector<int> RunTest::RopeLevels() {
    std::vector<int> levels;
    for (const auto& rope : Stack()->GetRopes()) levels.push_back(rope->GetLevel());
    return levels;
}

std::vector<int> RunTest::SavedRopeLevels() {
    std::vector<int> levels;
    for (const game::CapacityItem& item : Resolve<game::DataCapacity>()->Load()) levels.push_back(item.Level);
    return levels;
}
