#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/app.h"
#include "host/desktop/command_line.h"
#include "host/desktop/desktop_device.h"
#include "host/desktop/font_metrics.h"
#include "host/desktop/launch.h"
#include "host/desktop/window.h"
#include "host/seams.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/stores.h"

namespace {

/// A player who starts the game a second time sees why this copy does nothing, until they close its window.
int refuse(Window& window, Engine& engine, const std::string& reason) {
    fmt::print(stderr, "{}\n", reason);
    // Nothing else is provided: the stand-ins would write into the data of the copy that runs.
    UseFontMetrics();
    window.ReportSize();
    engine.Halt(reason);
    window.Run(engine);
    return EXIT_FAILURE;
}

int play(const CommandLine& line) {
    const std::filesystem::path content = launch::ContentFolder(line.ContentFolder);
    const std::filesystem::path data = launch::DataFolder(line.DataFolder);
    Window window(line.Size);
    Engine engine(
        {.ContentFolders = {content}, .DataFolder = data, .Seed = std::random_device()(), .IsDev = line.IsDev});
    try {
        stores::Open();
    } catch (const stores::FolderInUse& inUse) {
        return refuse(window, engine, inUse.what());
    }
    ProvideSharedSeams();
    ProvideDesktopDevice(engine);
    window.ReportSize();
    SetUpGame(engine);
    engine.Start(line.Scene);
    window.Run(engine);
    // Broken content shows in the window until the player closes it.
    return application::BrokenContent() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line("Whirlcord: swing your ropes, run the track, and grow the stack.");
    const std::string version = fmt::format("{} {}", application::ProductName(), application::Version());
    line.Parser().set_version_flag("--version", version, "Print the version and exit");
    return line.Run(argc, argv, [&] { return play(line); });
}
