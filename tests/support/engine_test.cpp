/*
 * Runs an engine for a test and gathers the errors and warnings of its log. A listener fills two
 * lists under a lock, the Take methods empty them, and the destructor fails the test on errors
 * that nobody took. Game time passes only in the Run methods, a sixtieth of a second for each
 * frame.
 */
#include "support/engine_test.h"

#include <thread>

#include "platform/content.h"
#include "platform/logging.h"

EngineTest::EngineTest() {
    // Listens before the first Restart, so that errors from the engine's own start count too.
    _logListener = logging::Listen([this](logging::Level level, std::string_view line) {
        const std::lock_guard held(_logLock);
        if (level == logging::Level::Error) _errors.emplace_back(line);
        if (level == logging::Level::Warning) _warnings.emplace_back(line);
    });
    Restart();
}

EngineTest::~EngineTest() {
    // The engine ends before the errors are checked, so those of its shutdown count as well.
    App.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::WriteContent(const std::string& file, const std::string& text) {
    Folder.Write("content/" + file, text);
}

Ref<SceneObject> EngineTest::Build(const std::string& yaml) {
    // A new number for each object keeps one description from overwriting another.
    const std::string name = "built/object" + std::to_string(++_builtCount);
    WriteContent(name + ".yaml", yaml);
    return Instantiate(LoadTemplate(name));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) App->Frame(1.0 / 60);
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

void EngineTest::RunFramesUntil(const std::function<bool()>& isOver) {
    while (!isOver()) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void EngineTest::Restart() {
    // The old engine must be gone before the new one uses the same data folder; assignment alone
    // would build the new one first.
    App.reset();
    App = std::make_unique<Engine>(
        EngineOptions{{Folder.Path() / "content", GameContentFolder()}, Folder.Path() / "data"});
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::lock_guard held(_logLock);
    return std::exchange(_errors, {});
}

std::vector<std::string> EngineTest::TakeWarnings() {
    const std::lock_guard held(_logLock);
    return std::exchange(_warnings, {});
}
