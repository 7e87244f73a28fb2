#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "platform/logging.h"
#include "platform/stores.h"
#include "platform/stores/database.h"
#include "platform/stores/notices.h"
#include "platform/task.h"

using stores::Database;
using stores::DatabaseError;
using stores::Stored;

namespace {

constexpr float kRetrySeconds = 3;
constexpr const char* kSetAsideNotice = "Some saved data could not be read. It has been set aside, not deleted.";

bool isAsideKey(std::string_view key) {
    static const std::regex aside(R"(.*\.unreadable-[0-9]+)");
    return std::regex_match(key.begin(), key.end(), aside);
}

/// A value that was set aside is never read as anything but its bytes. Before they were kept as a BLOB, they were
/// kept as a JSON text.
Node asideValue(const Stored& stored) {
    if (!stored.IsBlob) {
        try {
            if (Node text = ParseJson(stored.Bytes); text.IsText()) return text;
        } catch (const ContentError&) {
        }
    }
    return Node(stored.Bytes);
}

/// Writes the whole file and makes it durable, with its name in the folder.
bool writeDurably(const std::filesystem::path& file, const std::string& text) {
    const int handle = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (handle < 0) return false;
    bool isWritten = write(handle, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(handle) == 0;
    close(handle);
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        isWritten = fsync(folder) == 0 && isWritten;
        close(folder);
    }
    return isWritten;
}

std::string textOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

/// Keeps a store's file in step with it, whatever the disk does.
class Store::File : public Tracked {
public:
    explicit File(std::filesystem::path path) : _path(std::move(path)), _noticeFile(_path.string() + ".notice") {}
    ~File() override { tryWrite(); }

    /// The values as the file holds them, and the notices still to be shown.
    stores::Contents Read() {
        stores::Contents contents = readFile();
        _notices = contents.Notices;
        std::error_code missing;
        if (std::filesystem::exists(_noticeFile, missing)) contents.Notices.insert(textOf(_noticeFile));
        for (const std::string& notice : contents.Notices) tell(notice);
        _read = contents.Values;
        return contents;
    }

    void Write(std::string_view key, std::optional<std::string> json) {
        if (logging::IsVerbose())
            logging::Verbose("Saving {}/{} = {}", _path.filename().string(), key, json.value_or("null"));
        _read.erase(std::string(key));
        _unwritten.Values[std::string(key)] = json ? std::optional(Stored{std::move(*json)}) : std::nullopt;
        commit();
    }

    /// Gives the bytes that were kept aside: those the file held, or else `json`, what the key holds now.
    std::string SetAside(const std::string& key, const std::string& aside, std::string json,
                         std::optional<std::string> replacement) {
        const auto read = _read.find(key);
        std::string bytes = read == _read.end() ? std::move(json) : std::move(read->second.Bytes);
        if (read != _read.end()) _read.erase(read);
        logging::Verbose("Setting {}/{} aside as {}", _path.filename().string(), key, aside);
        _unwritten.Values[aside] = Stored{bytes, true};
        _unwritten.Values[key] = replacement ? std::optional(Stored{std::move(*replacement)}) : std::nullopt;
        _unwritten.Notices[kSetAsideNotice] = true;
        _notices.insert(kSetAsideNotice);
        // Told first, so that a failing write, which cannot wait for the next start, is the one on screen.
        tell(kSetAsideNotice);
        commit();
        return bytes;
    }

    void DeleteAll() {
        _read.clear();
        _unwritten = {.DeleteAllFirst = true, .Notices = std::move(_unwritten.Notices)};
        commit();
    }

private:
    stores::Contents readFile() {
        std::string problem;
        // Read-only, so that nothing touches a damaged file. The second way serves a read-only folder and a full disk.
        for (const auto access : {Database::Access::ReadWithLog, Database::Access::ReadFileOnly}) {
            std::error_code unknown;
            if (!std::filesystem::exists(_path, unknown) && !unknown) return {};
            try {
                return Database(_path, access).ReadAll();
            } catch (const DatabaseError& error) {
                problem = error.what();
                if (error.Damaged) break;
            }
        }
        setAside(problem);
        return {};
    }

    /// The notice goes to disk before the file is renamed, so that a game killed in between still tells the player.
    void setAside(const std::string& problem) {
        writeDurably(_noticeFile, kSetAsideNotice);
        const auto aside = Database::SetAside(_path);
        _isUntouchable = !aside;
        logging::Warning("{} cannot be read ({}). {}", _path.string(), problem,
                         aside ? "It is kept as " + aside->filename().string() + "." : "It is left as it is.");
        tell(kSetAsideNotice);
    }

    void tell(const std::string& notice) {
        stores::TellPlayer(notice, [file = Ref<File>(this), notice] {
            if (file) file->forget(notice);
        });
    }

    void forget(const std::string& notice) {
        if (_notices.erase(notice) > 0) {
            _unwritten.Notices[notice] = false;
            commit();
        }
        std::error_code missing;
        if (std::filesystem::exists(_noticeFile, missing) && textOf(_noticeFile) == notice) {
            std::filesystem::remove(_noticeFile, missing);
        }
    }

    void commit() {
        const std::optional<std::string> problem = tryWrite();
        if (!problem || _retrying.IsRunning()) return;
        logging::Error("{} cannot be written ({}). The changes are kept in memory.", _path.string(), *problem);
        _retrying = retry();
        stores::TellPlayer("Your progress cannot be saved right now. Is the disk full or read-only?");
    }

    Task retry() {
        do {
            co_await RealDelay(kRetrySeconds);
        } while (tryWrite());
        logging::Info("{} is being written again.", _path.string());
    }

    /// Gives the problem, if there is one.
    std::optional<std::string> tryWrite() {
        if (_unwritten.Empty()) return std::nullopt;
        if (_isUntouchable) return "an unreadable file is in the way";
        try {
            if (!_database) _database.emplace(_path, Database::Access::ReadWrite);
            _database->Write(_unwritten);
            _unwritten = {};
            return std::nullopt;
        } catch (const DatabaseError& error) {
            // A connection stays read-only for good once it has been opened so.
            _database.reset();
            // An empty file, left by a first write that failed, would pass for a truncated one at the next start.
            std::error_code ignored;
            if (std::filesystem::file_size(_path, ignored) == 0) std::filesystem::remove(_path, ignored);
            return error.what();
        }
    }

    const std::filesystem::path _path;
    const std::filesystem::path _noticeFile;
    std::optional<Database> _database;
    stores::Changes _unwritten;
    /// Each value as the file held it, until its key is written.
    std::map<std::string, Stored> _read;
    /// What the file holds or is about to, of the notices that the player has not yet seen.
    std::set<std::string> _notices;
    Task _retrying;
    bool _isUntouchable = false;
};

Store::Store(const std::filesystem::path& file) : _file(std::make_unique<File>(file)) {
    std::map<std::string, std::string> unreadable;
    const stores::Contents contents = _file->Read();
    for (const auto& [key, stored] : contents.Values) {
        if (isAsideKey(key)) {
            _values[key] = asideValue(stored);
            continue;
        }
        try {
            _values[key] = ParseJson(stored.Bytes);
        } catch (const ContentError& error) {
            unreadable[key] = error.what();
        }
    }
    // Only once every key is known can a free one be chosen.
    for (const auto& [key, problem] : unreadable) setAside(key, problem);
}

Store::~Store() = default;

const Node* Store::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void Store::Delete(std::string_view key) {
    _values.erase(std::string(key));
    _file->Write(key, std::nullopt);
}

void Store::DeleteAll() {
    _values.clear();
    _file->DeleteAll();
}

void Store::setAside(std::string_view key, std::string_view problem, std::optional<Node> replacement) {
    if (isAsideKey(key)) return;
    if (_written.contains(key)) {
        logging::Warning("The value \"{}\" that the game saved reads as {}: {}.", key,
                         replacement ? ToJson(*replacement) : "its default", problem);
        if (replacement) put(key, *replacement);
        return;
    }
    std::string aside;
    for (int number = 1; aside.empty() || _values.contains(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", key, number);

    const Node* value = Find(key);
    std::optional<std::string> replacementJson;
    if (replacement) replacementJson = ToJson(*replacement);
    _values[aside] = _file->SetAside(std::string(key), aside, value ? ToJson(*value) : "", replacementJson);
    logging::Warning("The saved value \"{}\" cannot be read ({}). It is kept as \"{}\", and reads as {}.", key, problem,
                     aside, replacementJson.value_or("its default"));
    if (replacement) {
        _values[std::string(key)] = std::move(*replacement);
    } else {
        _values.erase(std::string(key));
    }
}

void Store::put(std::string_view key, const Node& value) {
    std::string json = ToJson(value);
    if (json == "null" && value.IsNumber()) {
        return logging::Warning("\"{}\" keeps its saved value: the new one is not a finite number.", key);
    }
    if (const Node* old = Find(key); old && ToJson(*old) == json) return;
    _written.emplace(key);
    _values[std::string(key)] = value;
    _file->Write(key, std::move(json));
}
