#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "platform/container.h"
#include "platform/scenes.h"
#include "support/temporary_folder.h"

/// The whole game under the driver, with a fresh data folder. An error in the log fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Runs the lines of a script and gives the last answer. A command that fails ends the test.
    Node Run(const std::string& script);
    /// Runs one line that should fail, and gives its error; empty when it did not fail.
    std::string Failure(const std::string& line);

    /// The value that the save store holds, or null.
    Node Saved(const std::string& key) { return Run("get " + key).At("value"); }
    /// The balance. The app must have started.
    float Money();
    std::vector<std::string> Labels() { return onScreen("labels"); }
    std::vector<std::string> Buttons() { return onScreen("buttons"); }

    /// From the current scene's scope, so the app must have started.
    template <class T>
    Ref<T> Resolve() {
        return scenes::Scope().Resolve<T>();
    }

    /// Lays a file ("scenes/arena.yaml") over the game's content. Write it before anything reads it.
    void WriteContent(const std::string& file, const std::string& text);
    /// Quits. The next command finds a new app on the same data folder, at the date that this one had reached.
    void Restart();
    /// Made at first use, and again after a restart.
    Driver& Game();

    TemporaryFolder Folder;
    /// Read when the driver is made.
    DriverOptions Options;

private:
    std::vector<std::string> onScreen(const char* kind);

    std::unique_ptr<Driver> _driver;
};
