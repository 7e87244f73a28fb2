#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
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

/// What a store has still to write.
struct Changes {
    bool Empty() const { return !DeleteAllFirst && Values.empty(); }

    bool DeleteAllFirst = false;
    /// A key without a value is deleted.
    std::map<std::string, std::optional<std::string>> Values;
};

/// A SQLite file of texts by key. Every operation throws DatabaseError when it fails.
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

    std::map<std::string, std::string> ReadAll();
    /// All of the changes or none.
    void Write(const Changes& changes);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    static int onCommit(void* database, sqlite3*, const char*, int logPages);

    void check(int result) const;
    void run(const char* sql);
    Statement prepare(const char* sql);
    void apply(const std::string& key, const std::optional<std::string>& value);

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Close> _connection;
    std::future<void> _checkpoint;
};

}  // namespace stores
