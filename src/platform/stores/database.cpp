#include "platform/stores/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>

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

Stored storedIn(sqlite3_stmt* row, int index) {
    if (sqlite3_column_type(row, index) != SQLITE_BLOB) return {column(row, index)};
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, index));
    return {bytes ? std::string(bytes, sqlite3_column_bytes(row, index)) : std::string(), true};
}

struct Table {
    const char* Name;
    const char* Columns;
};

/// Every version of the game has made these, and nothing else.
constexpr Table kTables[] = {
    {"entries", "(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID"},
    {"notices", "(text TEXT PRIMARY KEY) WITHOUT ROWID"},
};

bool isPunctuation(char letter) {
    return letter == '(' || letter == ')' || letter == ',';
}

/// A statement with its letters in one case and no blank that SQLite would not need.
std::string plainSql(std::string_view sql) {
    std::string plain;
    bool isAfterBlank = false;
    for (const char letter : sql) {
        if (std::isspace(static_cast<unsigned char>(letter))) {
            isAfterBlank = true;
            continue;
        }
        if (isAfterBlank && !plain.empty() && !isPunctuation(plain.back()) && !isPunctuation(letter)) plain += ' ';
        plain += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        isAfterBlank = false;
    }
    return plain;
}

bool isTheGames(std::string_view type, std::string_view name, std::string_view sql) {
    const auto ours = std::ranges::find(kTables, name, &Table::Name);
    return type == "table" && ours != std::end(kTables) &&
           plainSql(sql) == plainSql(fmt::format("CREATE TABLE {} {}", ours->Name, ours->Columns));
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
    std::string setUp = "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;";
    for (const Table& table : kTables)
        setUp += fmt::format("CREATE TABLE IF NOT EXISTS {} {};", table.Name, table.Columns);
    run((setUp + "PRAGMA synchronous = NORMAL").c_str());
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

Contents Database::ReadAll() {
    Contents contents;
    const std::set<std::string> tables = checkTables();
    // A game killed in its very first moment leaves a sound file that has no table yet.
    if (tables.empty()) return contents;

    const Statement rows = prepare("SELECT key, value FROM entries");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        contents.Values[column(rows.get(), 0)] = storedIn(rows.get(), 1);
    }
    check(result);
    if (!tables.contains("notices")) return contents;
    const Statement notices = prepare("SELECT text FROM notices");
    while ((result = sqlite3_step(notices.get())) == SQLITE_ROW) contents.Notices.insert(column(notices.get(), 0));
    check(result);
    return contents;
}

/// A table, view, index or trigger of anyone else's would change what the game's statements do, or make them fail.
std::set<std::string> Database::checkTables() {
    const auto refuse = [] { throw DatabaseError("its tables are not the game's", true); };
    std::set<std::string> tables;
    // SQLite keeps names that begin so for itself.
    const Statement objects =
        prepare("SELECT type, name, sql FROM sqlite_schema WHERE substr(name, 1, 7) <> 'sqlite_'");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const std::string name = column(objects.get(), 1);
        if (!isTheGames(column(objects.get(), 0), name, column(objects.get(), 2))) refuse();
        tables.insert(name);
    }
    check(result);
    if (!tables.empty() && !tables.contains("entries")) refuse();
    // SQLite tells a key that is a BLOB from the same text, so the game's writes would never reach the value it read.
    if (!tables.empty() &&
        sqlite3_step(prepare("SELECT 1 FROM entries WHERE typeof(key) <> 'text'").get()) == SQLITE_ROW)
        refuse();
    return tables;
}

void Database::Write(const Changes& changes) {
    run("BEGIN IMMEDIATE");
    try {
        if (changes.DeleteAllFirst) run("DELETE FROM entries");
        for (const auto& [key, value] : changes.Values) apply(key, value);
        for (const auto& [notice, isToBeShown] : changes.Notices) keep(notice, isToBeShown);
        run("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::apply(const std::string& key, const std::optional<Stored>& value) {
    const Statement statement =
        prepare(value ? "REPLACE INTO entries (key, value) VALUES (?1, ?2)" : "DELETE FROM entries WHERE key = ?1");
    check(sqlite3_bind_text64(statement.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
    if (value && value->IsBlob) {
        check(sqlite3_bind_blob64(statement.get(), 2, value->Bytes.data(), value->Bytes.size(), SQLITE_STATIC));
    } else if (value) {
        check(sqlite3_bind_text64(statement.get(), 2, value->Bytes.data(), value->Bytes.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
    }
    check(sqlite3_step(statement.get()));
}

void Database::keep(const std::string& notice, bool isToBeShown) {
    const Statement statement = prepare(isToBeShown ? "INSERT OR IGNORE INTO notices (text) VALUES (?1)"
                                                    : "DELETE FROM notices WHERE text = ?1");
    check(sqlite3_bind_text64(statement.get(), 1, notice.data(), notice.size(), SQLITE_STATIC, SQLITE_UTF8));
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
