#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace stores {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& reason, bool damaged) : std::runtime_error(reason), Damaged(damaged) {}

    /// The fault lies in the file's bytes, not in the disk or the folder.
    bool Damaged;
};

/// A value as the file holds it.
struct Stored {
    bool operator==(const Stored&) const = default;

    std::string Bytes;
    /// Kept as it came, where a text need not be valid UTF-8 or free of NUL bytes.
    bool IsBlob = false;
};

/// What a store has still to write.
struct Changes {
    bool Empty() const { return !DeleteAllFirst && Values.empty() && Notices.empty(); }

    bool DeleteAllFirst = false;
    /// A key without a value is deleted.
    std::map<std::string, std::optional<Stored>> Values;
    /// Sentences for the player: true to keep one until the player has seen it, false once the player has.
    std::map<std::string, bool> Notices;
};

struct Contents {
    std::map<std::string, Stored> Values;
    std::set<std::string> Notices;
};

/// A SQLite file of values by key, with the notices that are still to be shown. Every operation throws DatabaseError
/// when it fails.
class Database {
public:
    enum class Access {
        ReadWrite,
        /// Sees the writes that a killed game left in the log, but needs that log to be there.
        ReadWithLog,
        /// Needs nothing but the file itself, and fails rather than miss writes that are in a log.
        ReadFileOnly,
    };

    Database(const std::filesystem::path& file, Access access);
    Database(const Database&) = delete;

    /// Gives the file and its log a free name beside the old one, and returns that name; nothing when it cannot.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

    /// A file whose tables are not the ones the game makes is damaged.
    Contents ReadAll();
    /// All of the changes or none.
    void Write(const Changes& changes);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    static int onCommit(void* database, sqlite3*, const char*, int logPages);

    std::set<std::string> checkTables();
    void check(int result) const;
    void run(const char* sql);
    Statement prepare(const char* sql);
    void apply(const std::string& key, const std::optional<Stored>& value);
    void keep(const std::string& notice, bool isToBeShown);

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Close> _connection;
    std::future<void> _checkpoint;
};

}  // namespace stores
