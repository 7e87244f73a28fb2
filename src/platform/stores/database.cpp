#include "platform/stores/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace stores {
namespace {

namespace fs = std::filesystem;

constexpr int kPageBytes = 4096;
constexpr int kLongLogPages = 1000;
/// Enough for the instant in which our own checkpoint may hold the write lock.
constexpr int kPatienceMilliseconds = 10;

/// Escapes every byte of the path, so that a "?" or "%" in a folder's name is not read as an option.
std::string uriOf(const fs::path& file, Database::Access access) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string()) uri += fmt::format("%{:02X}", byte);
    if (access == Database::Access::ReadWrite) return uri;
    return uri + (access == Database::Access::ReadFileOnly ? "?immutable=1" : "?vfs=unix-none");
}

bool hasLog(const fs::path& file) {
    std::error_code missing;
    return fs::file_size(file.string() + "-wal", missing) > 0 && !missing;
}

/// SQLite reads the missing end of a page as zeros, and an empty file as a new one. A log may hold that end.
bool isCutShort(const fs::path& file) {
    std::error_code unknown;
    const uintmax_t size = fs::file_size(file, unknown);
    return !unknown && (size == 0 || (size % kPageBytes != 0 && !hasLog(file)));
}

std::string column(sqlite3_stmt* row, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
    return text ? std::string(text, sqlite3_column_bytes(row, index)) : std::string();
}

}  // namespace

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}
void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const fs::path& file, Access access) : _file(file) {
    if (access != Access::ReadWrite && isCutShort(file)) throw DatabaseError("it is cut short", true);
    if (access == Access::ReadFileOnly && hasLog(file)) throw DatabaseError("its log cannot be read", false);

    const int mode = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uriOf(file, access).c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
    _connection.reset(connection);
    check(result);
    if (access != Access::ReadWrite) {
        // The log's index stays in memory, as a full disk has no room for it, and closing leaves the log alone.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        run("PRAGMA locking_mode = EXCLUSIVE");
        return;
    }
    sqlite3_busy_timeout(_connection.get(), kPatienceMilliseconds);
    // Only a new file is written to here. It holds nothing yet, so the first start need not wait for the disk.
    run("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
        "PRAGMA synchronous = NORMAL");
    sqlite3_wal_hook(_connection.get(), &Database::onCommit, this);
}

// SQLite would move a long log into the file within the commit, and wait several frames for the disk.
int Database::onCommit(void* database, sqlite3*, const char*, int logPages) {
    Database& self = *static_cast<Database*>(database);
    const bool isUnderWay =
        self._checkpoint.valid() && self._checkpoint.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (logPages < kLongLogPages || isUnderWay) return SQLITE_OK;
    // If it fails the log stays as it is, and the next commit tries again.
    self._checkpoint = std::async(std::launch::async, [file = self._file] {
        Database(file, Access::ReadWrite).run("PRAGMA wal_checkpoint(PASSIVE)");
    });
    return SQLITE_OK;
}

std::optional<fs::path> Database::SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    if (error) return std::nullopt;
    for (const char* log : {"-wal", "-shm"}) fs::rename(file.string() + log, aside.string() + log, error);
    return aside;
}

std::map<std::string, std::string> Database::ReadAll() {
    std::map<std::string, std::string> entries;
    // A game killed in its very first moment leaves a sound file that has no table yet.
    const int firstTable = sqlite3_step(prepare("SELECT 1 FROM sqlite_schema").get());
    if (firstTable == SQLITE_DONE) return entries;

    const Statement rows = prepare("SELECT key, value FROM entries");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) entries[column(rows.get(), 0)] = column(rows.get(), 1);
    check(result);
    return entries;
}

void Database::Write(const Changes& changes) {
    run("BEGIN IMMEDIATE");
    try {
        if (changes.DeleteAllFirst) run("DELETE FROM entries");
        for (const auto& [key, value] : changes.Values) apply(key, value);
        run("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::apply(const std::string& key, const std::optional<std::string>& value) {
    const Statement statement =
        prepare(value ? "REPLACE INTO entries (key, value) VALUES (?1, ?2)" : "DELETE FROM entries WHERE key = ?1");
    const auto bind = [&](int index, const std::string& text) {
        check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    };
    bind(1, key);
    if (value) bind(2, *value);
    check(sqlite3_step(statement.get()));
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // The statements are fixed, so a plain error means that the tables are not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(_connection.get()), damaged);
}

void Database::run(const char* sql) {
    check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

}  // namespace stores
