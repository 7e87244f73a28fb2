#include <fmt/format.h>

#include "platform/logging.h"
#include "platform/stores.h"
#include "platform/stores/database.h"
#include "platform/stores/notices.h"
#include "platform/task.h"

using stores::Database;
using stores::DatabaseError;

namespace {

constexpr float kRetrySeconds = 3;
constexpr const char* kSetAsideNotice = "Some saved data could not be read. It has been set aside, not deleted.";

/// A value whose text cannot be read moves to a key of its own, "KEY.unreadable-N" with the first N that is free, and
/// is kept there as a text. The key itself is left without a value, so that it reads as its default, a restart does
/// not set it aside again, and the next change of it overwrites nothing.
std::string setAsideKey(const std::string& key, const std::function<bool(const std::string&)>& isTaken) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.unreadable-{}", key, number);
        if (!isTaken(aside)) return aside;
    }
}

}  // namespace

/// Keeps a store's file in step with it, whatever the disk does.
class Store::File : public Tracked {
public:
    explicit File(std::filesystem::path path) : _path(std::move(path)) {}
    ~File() override { tryWrite(); }

    std::map<std::string, std::string> Read() {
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

    void Write(std::string_view key, std::optional<std::string> json) {
        if (logging::IsVerbose())
            logging::Verbose("Saving {}/{} = {}", _path.filename().string(), key, json.value_or("null"));
        _unwritten.Values[std::string(key)] = std::move(json);
        commit();
    }

    /// Both at once, so that a game killed in between neither loses the value nor keeps it twice.
    void Move(const std::string& key, const std::string& aside, std::string json) {
        logging::Verbose("Saving {}/{} = {}, in place of {}", _path.filename().string(), aside, json, key);
        _unwritten.Values[aside] = std::move(json);
        _unwritten.Values[key] = std::nullopt;
        commit();
    }

    void DeleteAll() {
        _unwritten = {.DeleteAllFirst = true};
        commit();
    }

private:
    void setAside(const std::string& problem) {
        const auto aside = Database::SetAside(_path);
        _isUntouchable = !aside;
        logging::Warning("{} cannot be read ({}). {}", _path.string(), problem,
                         aside ? "It is kept as " + aside->filename().string() + "." : "It is left as it is.");
        stores::TellPlayer(kSetAsideNotice);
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
    std::optional<Database> _database;
    stores::Changes _unwritten;
    Task _retrying;
    bool _isUntouchable = false;
};

Store::Store(const std::filesystem::path& file) : _file(std::make_unique<File>(file)) {
    struct Unreadable {
        std::string Text;
        std::string Problem;
    };
    std::map<std::string, Unreadable> unreadable;
    for (auto& [key, json] : _file->Read()) {
        try {
            _values[key] = ParseJson(json);
        } catch (const ContentError& error) {
            unreadable[key] = {std::move(json), error.what()};
        }
    }
    // Only once every key is known can a free one be chosen.
    const auto isTaken = [&](const std::string& key) { return _values.contains(key) || unreadable.contains(key); };
    for (auto& [key, value] : unreadable) {
        const std::string aside = setAsideKey(key, isTaken);
        logging::Warning("The saved value \"{}\" cannot be read ({}). It is kept as \"{}\", and reads as its default.",
                         key, value.Problem, aside);
        setAside(key, aside, std::move(value.Text));
    }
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

void Store::setAside(const std::string& key, const std::string& aside, std::string text) {
    // Read back, so that memory holds what the file does: bytes that are no UTF-8 are replaced in it.
    std::string json = ToJson(Node(std::move(text)));
    _values[aside] = ParseJson(json);
    _file->Move(key, aside, std::move(json));
    stores::TellPlayer(kSetAsideNotice);
}

void Store::put(std::string_view key, const Node& value) {
    std::string json = ToJson(value);
    if (json == "null" && value.IsNumber()) {
        return logging::Warning("\"{}\" keeps its saved value: the new one is not a finite number.", key);
    }
    if (const Node* old = Find(key); old && ToJson(*old) == json) return;
    _values[std::string(key)] = value;
    _file->Write(key, std::move(json));
}

void Store::warnOfRange(std::string_view key, double saved, double used) const {
    if (!_misshapen.emplace(key).second) return;
    logging::Warning("The saved value \"{}\" is out of range: {} reads as {}.", key, saved, used);
}

void Store::warnOfShape(std::string_view key, const ContentError& error) const {
    if (!_misshapen.emplace(key).second) return;
    logging::Warning("The saved value \"{}\" reads as its default: {}", key, error.what());
}
