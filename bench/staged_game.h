#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"
#include "platform/container.h"
#include "platform/scenes.h"
#include "support/temporary_folder.h"

/// The real game on fresh data, as a driver script leaves it. Throws when a line of the script fails.
class StagedGame {
public:
    explicit StagedGame(const std::vector<std::string>& script) {
        for (const std::string& line : script) {
            const Node answer = *Player.Run(line);
            if (const Node* error = answer.Find("error")) throw std::runtime_error(line + ": " + error->AsText());
        }
    }

    template <class T>
    T& Find() const {
        return *scenes::Scope().Resolve<T>();
    }

    TemporaryFolder Data;
    /// Its files take the place of the game's.
    TemporaryFolder Content;
    Driver Player{{.App = {.ContentFolders = {Content.Path(), GameContentFolder()}, .DataFolder = Data.Path()}}};
};
