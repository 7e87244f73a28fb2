/*
 * Tries to add every registered component class to an object, once in the rope game and once in
 * the template runner, and fails for a class that cannot be injected in either. A class may fail
 * in one of them, since each scene binds only its own collaborators.
 */
#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "support/game_test.h"

namespace {

class RegistryTest : public GameTest {
protected:
    /// What went wrong for each class that the current scene's scope cannot inject.
    std::map<std::string_view, std::string> Unplaceable() {
        std::map<std::string_view, std::string> problems;
        const Ref<SceneObject> shelf = CreateObject("Shelf");
        shelf->SetActive(false);
        for (const auto& [name, componentClass] : Engine::Current().Classes().Components()) {
            try {
                CreateObject("Item", shelf)->AddComponent(*componentClass);
            } catch (const std::exception& error) {
                problems[name] = error.what();
            }
            // Errors may be logged instead of thrown, so both kinds are gathered. Taking them
            // after each class charges them to the right name.
            for (const std::string& error : Game().TakeErrors()) problems[name] += error;
        }
        // A bare component has none of the fields that its content would fill.
        std::erase_if(problems, [](const auto& problem) { return problem.second.ends_with("that is empty"); });
        return problems;
    }
};

TEST_F(RegistryTest, EveryComponentFindsItsCollaboratorsInOneOfTheTwoGames) {
    Run("menu");
    const auto inRopeGame = Unplaceable();

    Options.Scene = "template_runner";
    Restart();
    Run("wait 1");
    const auto inTemplateRunner = Unplaceable();

    // A class that is known to fail here proves that Unplaceable finds problems at all; otherwise
    // an empty result would pass unnoticed.
    EXPECT_TRUE(inRopeGame.contains("PlayerBase")) << "a missing binding must show";
    for (const auto& [name, problem] : inRopeGame) EXPECT_FALSE(inTemplateRunner.contains(name)) << problem;
}

}  // namespace
