/*
 * Reads the command line into DriverOptions, then feeds a script to one Driver line by line and
 * prints each answer as JSON on standard output. Some options are written by the parser itself,
 * the rest by the callback given to line.Run, just before the driver is built from them. The
 * callback gives EXIT_SUCCESS only when no answer failed and Driver::Quit agrees.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "driver/driver.h"
#include "host/desktop/command_line.h"
#include "host/desktop/launch.h"
#include "support/temporary_folder.h"

namespace {

bool runScript(Driver& driver, std::istream& script) {
    for (std::string line; std::getline(script, line);) {
        const std::optional<Node> answer = driver.Run(line);
        if (!answer) continue;
        // std::endl flushes, so a program at the other end of a pipe can read each answer before
        // it sends the next command.
        std::cout << ToJson(*answer) << std::endl;
        if (!answer->At("ok").AsBool()) return false;
    }
    return driver.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    CommandLine line("Plays Whirlcord from a script, with no window.");
    std::string overlay, script;
    const auto readDate = [&](const std::string& text) {
        const std::optional<DateTime> date = DateTime::FromIso(text);
        if (!date) throw CLI::ValidationError("--date", "write it as 2026-03-01T09:00");
        options.Date = *date;
    };
    line.Parser()
        .add_option("--overlay", overlay, "Search this content folder before the game's")
        ->check(CLI::ExistingDirectory);
    line.Parser().add_option("--seed", options.App.Seed, "Fix the random draws (default: 1)");
    line.Parser().add_option_function<std::string>("--date", readDate,
                                                   "Start at this date (default: 2026-03-01T09:00)");
    line.Parser().add_flag("--allow-errors", options.AllowsErrors, "Go on when the app logs an error");
    line.Parser()
        .add_option("SCRIPT", script, "One command a line (default: standard input)")
        ->check(CLI::ExistingFile);

    return line.Run(argc, argv, [&] {
        // Declared before the driver, so it outlives the app that may keep its data there.
        const TemporaryFolder scratch;
        // The order of the list matters: the overlay has to come before the game's own folder.
        if (!overlay.empty()) options.App.ContentFolders.emplace_back(overlay);
        options.App.ContentFolders.push_back(launch::ContentFolder(line.ContentFolder));
        options.App.DataFolder = line.DataFolder.empty() ? scratch.Path() : launch::DataFolder(line.DataFolder);
        options.App.IsDev = line.IsDev;
        options.Scene = line.Scene;
        options.Size = line.Size.value_or(options.Size);
        options.Environment = EnvironmentSettings::OfProcess();
        if (const char* locale = std::getenv("LC_ALL")) options.Locale = locale;

        Driver driver(options);
        std::ifstream file(script);
        return runScript(driver, script.empty() ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
