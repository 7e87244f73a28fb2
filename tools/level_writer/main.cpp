/*
 * Command-line tool that starts the engine on one content folder, saves each layout found as a
 * level, and reports the outcome through its exit code.
 */
#include <fmt/format.h>

#include "app/app.h"
#include "framework/levels/level_manager.h"
#include "framework/levels/level_saver.h"
#include "platform/engine.h"

namespace {

void writeLevels(const std::filesystem::path& contentFolder) {
    Engine engine({.ContentFolders = {contentFolder}});
    SetUpGame(engine);

    const std::filesystem::path folder = contentFolder / Corvane::LevelContainerData::Load()->folderPath;
    const auto layouts = LevelSaver::FindLayouts();
    // An exception here skips the remaining layouts and the summary line.
    for (const auto& [id, layout] : layouts) layout->SaveLevel(folder);
    fmt::print("Wrote {} levels to {}\n", layouts.size(), folder.string());
}

}  // namespace

int main(int argc, char** argv) {
    // argc counts the program name, so 2 means one argument; testing it first keeps argv[1] from
    // being read when absent.
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(
            stderr,
            "Usage: whirlcord-levels CONTENT_FOLDER\nWrites a level file for each layout in the folder's layouts/.\n");
        return 2;
    }
    try {
        writeLevels(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
