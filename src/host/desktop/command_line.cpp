/*
 * Ties the shared options to the fields of CommandLine and turns the outcome of a run into an exit
 * status. The constructor registers the options, and Run parses them before it calls the program.
 * Until then the fields hold their defaults, and a program's own options must be added by that
 * time.
 */
#include "host/desktop/command_line.h"

#include <CLI/CLI.hpp>

#include "host/desktop/launch.h"
#include "platform/logging.h"

namespace {

constexpr int kBadUsage = 2;

}  // namespace

CommandLine::CommandLine(const std::string& description) : _parser(std::make_unique<CLI::App>(description)) {
    // The parser keeps pointers to this object and its fields. They stay valid because a
    // CommandLine can be neither copied nor moved.
    const auto readSize = [this](const std::string& text) {
        Size = launch::ParseSize(text);
        // A ValidationError is a ParseError, so Run reports it like any other bad option.
        if (!Size) throw CLI::ValidationError("--size", "write it as 450x900, with sides from 100 to 8192");
    };
    _parser->failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("{}\n\n{}", error.what(), app->help());
    });
    _parser->add_option("--data", DataFolder, "Keep the saved game in this folder")->type_name("DIR");
    _parser->add_option("--content", ContentFolder, "Read the content from this folder")->type_name("DIR");
    _parser->add_option_function<std::string>("--size", readSize, "Use a screen of this size")->type_name("WxH");
    _parser->add_option("--scene", Scene, "Start with this scene")->type_name("NAME");
    _parser->add_flag("--dev", IsDev, "Turn the developer tools on");
    _parser->add_flag_callback(
        "--verbose", [] { logging::SetVerbose(true); }, "Log everything");
}

CommandLine::~CommandLine() = default;

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) {
    try {
        _parser->parse(argc, argv);
        return program();
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as an exception too, with the exit code 0, so it counts
        // as success.
        return _parser->exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
