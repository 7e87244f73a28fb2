#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/chance.h"

namespace fuzz {

enum class Domain { Content, Save };

/// One change to a copy of the content or to a save, the same for the same seed and run.
struct Change {
    std::string Kind;
    /// What was changed, and where, on one line.
    std::string What;
    Domain Of = Domain::Content;
    /// The regular level that the run plays.
    int Level = 1;

    /// Content: the file, relative to the content folder, and its new bytes.
    std::filesystem::path File;
    std::string Text;

    /// Save: writes the spoilt SaveFile.db into the data folder.
    std::function<void(const std::filesystem::path& dataFolder)> Spoil;
    /// The key whose stored bytes are `Stored`; empty when the change is to the whole file.
    std::string Key;
    std::string Stored;
    /// Whatever its key holds, so that the game must set it aside; otherwise only a key that is read finds it.
    bool IsSpoiltAnyway = false;
};

/// What the changes are made from: the game's content, and a save that the unchanged game wrote.
struct Sources {
    Sources(std::filesystem::path content, std::filesystem::path save);

    std::filesystem::path Content;
    /// Relative to the content folder, in order.
    std::vector<std::filesystem::path> Yaml, Levels;
    std::filesystem::path Save;
    /// The save's values as stored, by key.
    std::map<std::string, std::string> Values;
};

/// The names of every kind of change, contents' first, in the order a report lists them.
const std::vector<std::string>& KindNames();

/// The change of a run. Each run of a seed has its own draws, so that any one can be made again alone.
Change MakeChange(const Sources& sources, uint64_t seed, int run);

/// A save in which the key holds these bytes, as a text.
Change StoredValue(const Sources& sources, std::string kind, std::string key, std::string bytes);

std::string BytesOf(const std::filesystem::path& file);
/// The stored values of a SaveFile.db, as bytes.
std::map<std::string, std::string> ReadValues(const std::filesystem::path& file);

/// Bytes as one line that can be read: what is not printable is escaped, and a long text is cut.
std::string Shown(std::string_view bytes);

}  // namespace fuzz
