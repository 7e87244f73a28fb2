/*
 * Builds spoilt levels in the running game and demands that each is either refused with one error
 * or played without any. GatherElements must come first, since SoundLevel draws its elements from
 * the lists it fills. Each text then goes through BuildAndRun, which writes it as the file of a
 * level number of its own, and the same game serves all attempts, so damage left by one can show
 * in a later one.
 */
#include <fmt/format.h>

#include "common/signals/button_signals.h"
#include "faults/fault_test.h"
#include "faults/fuzzer.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/level_loader.h"
#include "framework/levels/level_manager.h"
#include "platform/signal_bus.h"

namespace {

constexpr int kLevelId = 9000;
constexpr const char* kElements = "SaveableObjectList";

class LevelFuzzTest : public FaultTest {
protected:
    /// From the game's own levels, a list for each kind, so that the rare kinds are tried as often as the common.
    void GatherElements() {
        std::map<int, std::vector<Node>> byType;
        for (const auto& file : std::filesystem::directory_iterator(GameContentFolder() / "resources/Levels/JSON")) {
            const Node level = ParseJson(LevelLoader::LoadResourceString(file.path().filename()));
            for (const Node& element : level.At(kElements).AsList())
                byType[element.At("Type").AsInt()].push_back(element);
        }
        for (auto& [type, elements] : byType) _kinds.push_back(std::move(elements));
    }

    /// Two elements right before the runner, who shoots at them and runs into them within two seconds.
    Node SoundLevel() {
        Node level = Node::Map();
        level.Set("LevelID", kLevelId);
        Node& elements = level.Set(kElements, Node::List());
        // The inner pick takes a kind and the outer an element of it. The position is then
        // overwritten, as with {"X":0,"Y":0,"Z":6}, wherever the element stood in its own level.
        for (int z : {6, 9}) {
            Node& element = elements.Append(Fuzz.OneOf(Fuzz.OneOf(_kinds)));
            element.Find("TransformVariables")->Set("Position", ParseJson(fmt::format(R"({{"X":0,"Y":0,"Z":{}}})", z)));
        }
        return level;
    }

    // Returns whether the level was accepted; a refusal is no failure as long as it is reported
    // once and another level is built.
    bool BuildAndRun(const std::string& text) {
        SCOPED_TRACE(text.substr(0, 3000));
        WriteContent(fmt::format("resources/Levels/JSON/Level_{}.json", kLevelId), text);
        // The attempt before may have started a run, so this comes before the new level is made.
        Resolve<SignalBus>()->Fire<OnRetryLevelButtonClickedSignal>();
        Resolve<Corvane::LevelManager>()->CreateLevel(kLevelId);
        Game().Step(3);
        const Ref<SceneObject> built = Resolve<Corvane::LevelManager>()->GetActiveLevelObject();
        if (!built || built->Name() != LevelLoader::LevelName(kLevelId)) {
            EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::StartsWith("Cannot build")));
            EXPECT_TRUE(built) << "another level stands in for the refused one";
            return false;
        }
        Resolve<SignalBus>()->Fire<OnButtonStartClickedSignal>();
        Game().Wait(2);
        EXPECT_THAT(Game().TakeErrors(), testing::IsEmpty());
        return true;
    }

    Fuzzer Fuzz;

private:
    std::vector<std::vector<Node>> _kinds;
};

TEST_F(LevelFuzzTest, ASpoiltLevelIsRefusedOrCanBePlayed) {
    // Refusals log errors on purpose; BuildAndRun takes them out and checks them itself.
    Options.AllowsErrors = true;
    Run(R"(put DataCapacity [{"Level":2},{"Level":1}]
           menu)");
    GatherElements();
    // Once found: a flat gate that split the copies of a shot again and again.
    EXPECT_TRUE(BuildAndRun(R"({"SaveableObjectList": [{"Type": 10, "Data": {"MaxValue": -1},
        "TransformVariables": {"Position": {"Z": 6}, "Scale": {"X": 1, "Y": 1, "Z": 0}}}]})"));
    // A new sound level for each attempt, so that changes don't pile up.
    Fuzz.Run(60, [this] { return BuildAndRun(Fuzz.Spoil(SoundLevel())); });

    // After all the spoilt levels an ordinary one must still play.
    Resolve<SignalBus>()->Fire<OnRetryLevelButtonClickedSignal>();
    PlayALevel();
}

}  // namespace
