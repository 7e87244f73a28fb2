/*
 * Runs the whole game for a test, line by line through a driver. Game makes the driver at the
 * first command from Options, so options and content must be in place by then. Restart drops it
 * after checking its log for errors, and the destructor ends the last one in the same way.
 */
#include "support/game_test.h"

#include <sstream>

#include "framework/save/currency_manager.h"
#include "platform/logging.h"

GameTest::GameTest() {
    logging::SetPrintedLevel(logging::Level::Warning);
    Options.App.ContentFolders = {Folder.Path() / "content", GameContentFolder()};
    Options.App.DataFolder = Folder.Path() / "data";
}

GameTest::~GameTest() {
    Restart();
}

Node GameTest::Run(const std::string& script) {
    Node last;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const std::optional<Node> answer = Game().Run(line);
        // A line without an answer leaves the one before it as the result.
        if (!answer) continue;
        if (const Node* error = answer->Find("error")) throw std::runtime_error(line + ": " + error->AsText());
        last = *answer;
    }
    return last;
}

std::string GameTest::Failure(const std::string& line) {
    // Throws when the line gives no answer at all, so this is for commands only.
    const Node answer = Game().Run(line).value();
    const Node* error = answer.Find("error");
    return error ? error->AsText() : "";
}

float GameTest::Money() {
    return Resolve<Corvane::CurrencyManager>()->Get(Corvane::CurrencyType::Money);
}

void GameTest::WriteContent(const std::string& file, const std::string& text) {
    Folder.Write("content/" + file, text);
}

void GameTest::Restart() {
    // Nothing to end when no command has run since the last restart.
    if (!_driver) return;
    // Read while the old driver still runs, for the next one to start from.
    Options.Date = clocks::Now();
    _driver->Quit();
    EXPECT_THAT(_driver->TakeErrors(), testing::IsEmpty());
    _driver.reset();
}

Driver& GameTest::Game() {
    if (!_driver) _driver = std::make_unique<Driver>(Options);
    return *_driver;
}

std::vector<std::string> GameTest::onScreen(const char* kind) {
    return FromNode<std::vector<std::string>>(Run("ui").At(kind));
}
