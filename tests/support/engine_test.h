#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "support/temporary_folder.h"

/// A bare engine over the game's content, with a fresh data folder. An error in the log fails the test unless the
/// test takes it with TakeErrors.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    template <class... Classes>
    void Register() {
        App->Classes().Add<Classes...>();
    }

    /// Lays a file ("scenes/arena.yaml") over the game's content. Write it before anything reads it.
    void WriteContent(const std::string& file, const std::string& text);
    /// Puts the object that the YAML describes into the scene.
    Ref<SceneObject> Build(const std::string& yaml);

    /// At 60 frames a second.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// For work on another thread, which takes real time.
    void RunFramesUntil(const std::function<bool()>& isOver);
    /// Ends the engine and makes a new one on the same folders.
    void Restart();

    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();

    TemporaryFolder Folder;
    std::unique_ptr<Engine> App;

private:
    std::mutex _logLock;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::shared_ptr<void> _logListener;
    int _builtCount = 0;
};
