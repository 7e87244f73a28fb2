#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

/// The options that the game and the driver share. A program adds its own to the parser.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    CLI::App& Parser() { return *_parser; }

    /// Reads the options and runs `program`, and gives the status to exit with. A bad option prints the usage; what
    /// `program` throws is printed as it stands.
    int Run(int argc, char** argv, const std::function<int()>& program);

    std::string DataFolder;
    std::string ContentFolder;
    std::string Scene;
    std::optional<glm::ivec2> Size;
    bool IsDev = false;

private:
    std::unique_ptr<CLI::App> _parser;
};
