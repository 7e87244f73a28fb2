/*
 * Exercises the two key-value stores, SaveFile and Preferences, each an SQLite file of JSON texts
 * in the app's data folder: values must outlast restarts, kills, spoilt entries, foreign tables
 * and failing writes. Spoil, OnDisk and runSql go past the store on connections of their own, and
 * Restart makes the next access read the file afresh. What cannot be read moves to a name or key
 * ending in .unreadable- and a number. The fixture gathers notices in Notices and the functions
 * that report them as seen in Shown; both stay empty until a test calls ShowNotices.
 */
#include "platform/stores.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/date_time.h"
#include "platform/stores/database.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;
using stores::Preferences;
using stores::SaveFile;
using stores::Stored;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

enum class Medal { Bronze = 1, Gold = 3 };
ENUM_NAMES(Medal, Bronze, Gold)

struct Round {
    // These names and their order are those of the saved JSON. After a renaming, the field would
    // read as its default from records saved before.
    static void Describe(Fields<Round>& fields) {
        fields.Add("Won", &Round::Won).Add("Start", &Round::Start).Add("Scores", &Round::Scores);
    }
    bool operator==(const Round&) const = default;

    Medal Won = Medal::Bronze;
    DateTime Start;
    std::vector<float> Scores;
};

std::string bytesOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Runs statements on a store's file as another program would.
void runSql(const fs::path& file, const std::string& sql) {
    // SQLite creates a missing file but not its folder, which the caller must make first.
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

class StoresTest : public EngineTest {
protected:
    fs::path Data() const { return App->Options().DataFolder; }
    fs::path File() const { return Data() / "SaveFile.db"; }

    /// Writes a value into the file behind the store's back, as another program would.
    void Spoil(const std::string& key, const Stored& value, const fs::path& file = {}) {
        // Needs the entries table, so the store must have saved something to this file before.
        sqlite3* connection = nullptr;
        sqlite3_open((file.empty() ? File() : file).c_str(), &connection);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, "REPLACE INTO entries (key, value) VALUES (?1, ?2)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const std::string& bytes = value.Bytes;
        if (value.IsBlob) {
            // The size is passed along, so a NUL byte inside the value is stored too;
            // SQLITE_TRANSIENT has SQLite take its own copy.
            sqlite3_bind_blob(statement, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_text(statement, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        }
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(connection);
    }

    /// What the file holds under the key, read as another program would.
    std::optional<Stored> OnDisk(const std::string& key) {
        sqlite3* connection = nullptr;
        // Read-only, so that looking does not create a file.
        sqlite3_open_v2(File().c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, "SELECT value FROM entries WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<Stored> stored;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // The type is asked for first, as fetching the bytes may convert the value. An empty
            // BLOB comes back as a null pointer, which must not reach std::string.
            const bool isBlob = sqlite3_column_type(statement, 0) == SQLITE_BLOB;
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            stored = Stored{bytes ? std::string(bytes, sqlite3_column_bytes(statement, 0)) : "", isBlob};
        }
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        return stored;
    }

    /// A new engine over an empty data folder.
    void StartOver() {
        // The app goes first, so that its stores are closed before their folder is deleted.
        App.reset();
        fs::remove_all(Folder.Path() / "data");
        Restart();
        Notices.clear();
        Shown.clear();
    }
    void ShowNotices() {
        stores::ShowNoticesWith([this](const std::string& notice, std::function<void()> shown) {
            Notices.push_back(notice);
            Shown.push_back(std::move(shown));
        });
    }

    std::vector<std::string> Notices;
    // An entry left uncalled stands for a player who has not seen the notice; calling it
    // acknowledges the notice.
    std::vector<std::function<void()>> Shown;
};

TEST_F(StoresTest, ValuesOutlastTheAppAsJson) {
    const Round round{Medal::Gold, DateTime(2026, 3, 1, 9, 30), {0.1f, 2}};
    // Pasted into a statement, this key would end it early; it comes back whole only if the store
    // keeps keys apart from its SQL.
    const std::string awkwardKey = "'); DROP TABLE entries; --";
    SaveFile().Save("Round", round);
    SaveFile().Save(awkwardKey, "naïve \"text\"");
    SaveFile().Save("Gone", 1);
    SaveFile().Delete("Gone");
    Preferences().Save("Round", 7);
    Restart();

    EXPECT_EQ(SaveFile().Load<Round>("Round"), round);
    // The float 0.1f is written as 0.1, without the further digits that its value has as a double.
    EXPECT_EQ(ToJson(*SaveFile().Find("Round")), R"({"Won":3,"Start":"2026-03-01T09:30:00","Scores":[0.1,2]})");
    EXPECT_EQ(SaveFile().Load<std::string>(awkwardKey), "naïve \"text\"");
    EXPECT_EQ(SaveFile().Load("Gone", 5), 5);

    SaveFile().DeleteAll();
    Restart();
    EXPECT_THAT(SaveFile().All(), IsEmpty());
    EXPECT_EQ(Preferences().Load("Round", 0), 7);
}

TEST_F(StoresTest, AValueThatCannotBeReadAsWhatItsKeyHoldsIsSetAsideAsItWasStored) {
    struct Spoilt {
        const char* Form;
        std::string Key;
        Stored Value;
        std::function<bool(Store&)> ReadsAsDefault;
    };
    // The type of the default decides how the value is read: a float here and an int for Level,
    // which is why 2.5 counts as spoilt there.
    const auto money = [](Store& store) { return store.LoadWithin("CurrencyMoney", 0.0f, -1e9f, 1e9f) == 0; };
    const auto level = [](Store& store) { return store.LoadWithin("Level", 1, 1) == 1; };
    // 1e309 is past the largest double. The lengths 6 and 3 are given because a plain literal
    // would stop at its NUL byte; a reader that stopped there too would take "9\0junk" for a sound
    // 9.
    const Spoilt spoilt[] = {
        {"a text for a number", "CurrencyMoney", {R"("abc")"}, money},
        {"a list for a number", "Level", {"[1,2]"}, level},
        {"a boolean for a number", "Level", {"true"}, level},
        {"a fraction for a whole number", "Level", {"2.5"}, level},
        {"a long text", "CurrencyMoney", {'"' + std::string(10'000'000, 'a') + '"'}, money},
        {"a number that is not finite", "CurrencyMoney", {"1e309"}, money},
        {"text after a NUL byte", "Level", {std::string("9\0junk", 6)}, level},
        {"bytes that are not UTF-8", "CurrencyMoney", {"\xff\xfe\xc3\x28 money"}, money},
        {"a BLOB", "CurrencyMoney", {std::string("\0\x01\xff", 3), true}, money},
        {"items of another kind",
         "Rounds",
         {R"([{"x":1}])"},
         [](Store& store) { return store.Load<std::vector<Round>>("Rounds").empty(); }},
        {"a field of another kind",
         "Round",
         {R"({"Won":3,"Scores":"high"})"},
         [](Store& store) { return store.Load<Round>("Round") == Round(); }},
        {"a record of another kind",
         "Round",
         {R"({"x":1})"},
         [](Store& store) { return store.Load<Round>("Round") == Round(); }},
    };
    for (const Spoilt& value : spoilt) {
        SCOPED_TRACE(value.Form);
        StartOver();
        // Makes the file and its table for Spoil, and gives the later checks a sound neighbour.
        SaveFile().Save("Kept", 1);
        Restart();
        Spoil(value.Key, value.Value);
        ShowNotices();
        const std::string aside = value.Key + ".unreadable-1";

        EXPECT_TRUE(value.ReadsAsDefault(SaveFile()));
        EXPECT_EQ(SaveFile().Find(aside)->AsText(), value.Value.Bytes);
        // The raw bytes move to the aside key as a BLOB, whatever type they had, and the old key
        // goes. With nothing spoilt left under it, the same reads after the restart bring no
        // second warning.
        EXPECT_EQ(OnDisk(aside), Stored(value.Value.Bytes, true));
        EXPECT_EQ(OnDisk(value.Key), std::nullopt);
        EXPECT_THAT(Notices, ElementsAre(HasSubstr("could not be read")));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(aside)));

        Restart();
        EXPECT_TRUE(value.ReadsAsDefault(SaveFile()));
        EXPECT_EQ(SaveFile().Find(aside)->AsText(), value.Value.Bytes);
        EXPECT_EQ(SaveFile().Load("Kept", 0), 1);
        EXPECT_THAT(SaveFile().All(), testing::SizeIs(2));
        EXPECT_THAT(TakeWarnings(), IsEmpty());
    }
}

TEST_F(StoresTest, ANumberBeyondItsRangeReadsAsTheNearerEndAndItsTextIsKeptAside) {
    struct Beyond {
        std::string Saved;
        std::function<double()> Read;
        double Expected;
    };
    // 5e9 does not fit an int, and 1e39 is past a float's limit of about 3.4e38. Where no upper
    // limit is given, kHighestNumber is the end.
    const Beyond beyond[] = {
        {"5e9", [] { return SaveFile().LoadWithin("Level", 1, 1); }, Store::kHighestNumber},
        {"-3", [] { return SaveFile().LoadWithin("Level", 1, 1); }, 1},
        {"1e39", [] { return SaveFile().LoadWithin("Level", 0.0f); }, Store::kHighestNumber},
        // The nearer end of a float, once written, reads back as a double a little beyond it.
        {"1e39", [] { return SaveFile().LoadWithin("Level", 0.0f, -1e18f, 1e18f); }, double(1e18f)},
    };
    for (const Beyond& value : beyond) {
        SCOPED_TRACE(value.Saved);
        StartOver();
        SaveFile().Save("Level", 2);
        Spoil("Level", {value.Saved});
        Restart();
        EXPECT_EQ(value.Read(), value.Expected);
        EXPECT_EQ(OnDisk("Level.unreadable-1"), Stored(value.Saved, true));

        Restart();
        // The nearer end has taken the old value's place, so this second reading sets nothing
        // aside, and the whole pass brings one warning.
        EXPECT_EQ(value.Read(), value.Expected);
        SaveFile().Save("Level", 7);
        Restart();
        EXPECT_EQ(value.Read(), 7);
        EXPECT_EQ(SaveFile().Find("Level.unreadable-1")->AsText(), value.Saved);
        EXPECT_THAT(SaveFile().All(), testing::SizeIs(2));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("reads as")));
    }
}

// Another version may have left fields out, or added some.
TEST_F(StoresTest, ARecordFromAnotherVersionIsNotSpoilt) {
    // A field left out takes its default and an unknown one is passed over, down to an empty
    // record. A record of unknown fields only, such as {"x":1}, does count as spoilt, as the test
    // of spoilt values shows.
    for (const std::string saved : {R"({"Won":3})", R"({"Won":3,"Medals":[1]})", "{}"}) {
        SaveFile().Save("Round", ParseJson(saved));
        Restart();
        const Medal won = saved == "{}" ? Medal::Bronze : Medal::Gold;
        EXPECT_EQ(SaveFile().Load<Round>("Round"), Round({won, {}, {}}));
    }
    EXPECT_THAT(SaveFile().All(), testing::SizeIs(1));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(StoresTest, ANumberThatIsNotFiniteDoesNotWipeTheSavedOne) {
    SaveFile().Save("Money", 120.5f);
    // JSON has no form for NaN, so this save must be dropped and 120.5 stay.
    SaveFile().Save("Money", std::nanf(""));
    Restart();
    EXPECT_EQ(SaveFile().Load("Money", 0.0f), 120.5f);
}

TEST_F(StoresTest, AGameKilledInMidWriteKeepsEveryCompletedWrite) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        // The child reports a count only after its Save has returned, so whatever count the parent
        // reads must be in the file, however abruptly the child ends.
        for (int count = 1;; ++count) {
            SaveFile().Save(std::to_string(count), std::vector(100, count));
            if (write(pipeEnds[1], &count, sizeof count) < 0) _exit(1);
        }
    }
    // With this end still open in the parent, the loop below would never see the pipe end.
    close(pipeEnds[1]);
    int completed = 0;
    while (read(pipeEnds[0], &completed, sizeof completed) > 0) {
        // Counts already in the pipe are still read after the kill, so completed ends at the last
        // one reported.
        if (completed == 1500) kill(writer, SIGKILL);
    }
    // The parent first opens the store below, once the writer is gone, since two processes may not
    // share the folder.
    waitpid(writer, nullptr, 0);
    close(pipeEnds[0]);

    ASSERT_GE(completed, 1500);
    for (int count = 1; count <= completed; ++count) {
        ASSERT_EQ(SaveFile().Load<std::vector<int>>(std::to_string(count)), std::vector(100, count));
    }
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(StoresTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
    SaveFile().Save("Long", std::string(50'000, 'x'));
    Restart();
    // The first wreck begins like a real database and breaks off; the second is no database at
    // all. The restart above closes the file before its bytes are taken.
    const std::vector<std::string> wrecks = {bytesOf(File()).substr(0, 10'000), std::string(5'000, '?')};

    for (const std::string& wreck : wrecks) {
        std::ofstream(File(), std::ios::binary) << wreck;
        EXPECT_THAT(SaveFile().All(), IsEmpty());
        SaveFile().Save("Level", 2);
        ShowNotices();
        Restart();
    }

    EXPECT_EQ(SaveFile().Load("Level", 0), 2);
    EXPECT_EQ(bytesOf(Data() / "SaveFile.db.unreadable-1"), wrecks[0]);
    EXPECT_EQ(bytesOf(Data() / "SaveFile.db.unreadable-2"), wrecks[1]);
    // One notice for each pass: the second also stands for the first wreck, whose notice was never
    // reported as seen.
    EXPECT_THAT(Notices, ElementsAre(HasSubstr("could not be read"), HasSubstr("could not be read")));
}

TEST_F(StoresTest, AFileWhoseTablesAreNotTheGamesIsSetAsideWhole) {
    const std::string game = "CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;";
    const std::string level = "INSERT INTO entries VALUES ('Level', '3');";
    struct Shape {
        const char* Form;
        std::string Sql;
        bool IsTheGames = false;
    };
    // Most of the refused files hold a Level of 3 that could be read, so getting the default 0
    // shows that the tables themselves are judged. A table without a primary key could hold Level
    // twice, NOCASE would make level and Level one key, the trigger aborts inserts, and the CAST
    // adds a second Level beside the first, since a BLOB never equals a text.
    const Shape shapes[] = {
        {"as every version has made it", game + level, true},
        {"as written by hand",
         "create table entries(key text primary key,\n value text not null)without rowid;" + level, true},
        {"an extra column",
         "CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL, at NOT NULL) WITHOUT ROWID;"
         "INSERT INTO entries VALUES ('Level', '3', 1);"},
        {"values of another type",
         "CREATE TABLE entries (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;" + level},
        {"keys that need not differ", "CREATE TABLE entries (key TEXT, value TEXT NOT NULL);" + level},
        {"keys in either case",
         "CREATE TABLE entries (key TEXT PRIMARY KEY COLLATE NOCASE, value TEXT NOT NULL) WITHOUT ROWID;" + level},
        {"other tables only", "CREATE TABLE scores (key TEXT, value TEXT); INSERT INTO scores VALUES ('Level', '3');"},
        {"a view in its place",
         "CREATE TABLE t (key TEXT, value TEXT); INSERT INTO t VALUES ('Level', '3');"
         "CREATE VIEW entries AS SELECT * FROM t;"},
        {"a trigger",
         game + level + "CREATE TRIGGER no BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END;"},
        {"an index", game + level + "CREATE UNIQUE INDEX once ON entries (value);"},
        {"a key that is a BLOB", game + level + "INSERT INTO entries VALUES (CAST('Level' AS BLOB), '4');"},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.Form);
        StartOver();
        fs::create_directories(Data());
        runSql(File(), shape.Sql);
        const std::string before = bytesOf(File());
        ShowNotices();

        EXPECT_EQ(SaveFile().Load("Level", 0), shape.IsTheGames ? 3 : 0);
        const fs::path aside = Data() / "SaveFile.db.unreadable-1";
        EXPECT_EQ(fs::exists(aside), !shape.IsTheGames);
        if (!shape.IsTheGames) {
            EXPECT_EQ(bytesOf(aside), before);
            EXPECT_THAT(Notices, ElementsAre(HasSubstr("could not be read")));
        }
        SaveFile().Save("Level", 5);
        Restart();
        EXPECT_EQ(SaveFile().Load("Level", 0), 5);
        TakeWarnings();
    }
}

TEST_F(StoresTest, TheNoticeComesAtEachStartUntilThePlayerHasSeenIt) {
    struct Spoiling {
        const char* Form;
        std::function<void()> Spoil;
        /// Of the two values that the stores held.
        int Kept = 2;
    };
    // The text {{{ is no JSON, so it is found when the store opens, without a Load of its key.
    // Overwriting the whole file also loses its Kept, which leaves only the one in Preferences.
    const Spoiling spoilings[] = {
        {"a value", [this] { Spoil("Level", {"{{{"}); }},
        {"a preference", [this] { Spoil("Sound", {"{{{"}, Data() / "Preferences.db"); }},
        {"the whole file", [this] { std::ofstream(File(), std::ios::binary) << std::string(12'000, '\x9c'); }, 1},
    };
    const auto start = [this] {
        Restart();
        Notices.clear();
        Shown.clear();
        ShowNotices();
        SaveFile();
        Preferences();
    };
    for (const Spoiling& spoiling : spoilings) {
        SCOPED_TRACE(spoiling.Form);
        StartOver();
        SaveFile().Save("Kept", 1);
        Preferences().Save("Kept", 1);
        Restart();
        spoiling.Spoil();
        // Set aside, and the game ends before the player sees the notice.
        SaveFile();
        Preferences();

        for (int round = 0; round < 2; ++round) {
            start();
            EXPECT_THAT(Notices, ElementsAre(HasSubstr("could not be read")));
        }
        ASSERT_THAT(Shown, testing::SizeIs(1));
        // Reports the notice as seen, which the next start must remember.
        Shown.front()();
        start();
        EXPECT_THAT(Notices, IsEmpty());
        EXPECT_EQ(SaveFile().Load("Kept", 0) + Preferences().Load("Kept", 0), spoiling.Kept);
        TakeWarnings();
    }

    // What is set aside later in the run is told again.
    StartOver();
    SaveFile().Save("Kept", 1);
    Restart();
    // The text "seven" is sound JSON, so start finds nothing wrong; it fails only when Load wants
    // a number. The first notice is reported as seen before the second Load, so each Load brings
    // its own.
    for (const std::string key : {"Later", "Last"}) Spoil(key, {"\"seven\""});
    start();
    for (const std::string key : {"Later", "Last"}) {
        EXPECT_EQ(SaveFile().Load(key, 7), 7);
        ASSERT_THAT(Shown, testing::Not(IsEmpty()));
        Shown.back()();
    }
    EXPECT_THAT(Notices, ElementsAre(HasSubstr("could not be read"), HasSubstr("could not be read")));
}

TEST_F(StoresTest, AnUnreadableValueIsKeptUnderAKeyOfItsOwnBeforeAnythingOverwritesIt) {
    SaveFile().Save("CurrencyMoney", 120);
    SaveFile().Save("Level", 3);
    const auto kept = [](const std::string& key) {
        const Node* value = SaveFile().Find(key);
        return value ? value->AsText() : "nothing";
    };

    Spoil("CurrencyMoney", {"{{{"});
    // As earlier versions kept a value aside, and as no version did.
    Spoil("Old.unreadable-1", {R"("[1,")"});
    Spoil("Raw.unreadable-3", {"[1,"});
    Restart();
    ShowNotices();
    EXPECT_EQ(SaveFile().Load("CurrencyMoney", 0.0f), 0);
    EXPECT_EQ(kept("CurrencyMoney.unreadable-1"), "{{{");
    EXPECT_EQ(SaveFile().Load("Level", 0), 3);
    EXPECT_THAT(Notices, ElementsAre(HasSubstr("could not be read")));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("CurrencyMoney.unreadable-1")));

    // Neither a restart nor the next change touches what was kept; a later spoilt value takes the next free key.
    Restart();
    EXPECT_THAT(SaveFile().All(), testing::SizeIs(4));
    // Asking for an aside key as a number gives the default but does not set the value aside once
    // more.
    EXPECT_EQ(SaveFile().Load("Old.unreadable-1", 0), 0);
    SaveFile().Save("CurrencyMoney", 5);
    Spoil("Level", {"[3,"});
    Restart();
    Spoil("CurrencyMoney", {"\xff"});
    Restart();
    EXPECT_EQ(kept("CurrencyMoney.unreadable-1"), "{{{");
    EXPECT_EQ(kept("CurrencyMoney.unreadable-2"), "\xff");
    EXPECT_EQ(kept("Level.unreadable-1"), "[3,");
    EXPECT_EQ(kept("Old.unreadable-1"), "[1,");
    EXPECT_EQ(kept("Raw.unreadable-3"), "[1,");
    EXPECT_EQ(OnDisk("Old.unreadable-1"), Stored{R"("[1,")"});
    EXPECT_THAT(SaveFile().All(), testing::SizeIs(5));
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(2));
}

TEST_F(StoresTest, AFailingWriteIsToldOnceKeptAndTriedAgain) {
    ShowNotices();
    SaveFile().Save("Old", 1);
    sqlite3* blocker = nullptr;
    sqlite3_open(File().c_str(), &blocker);
    // Takes the write lock on another connection, so the store's writes fail until blocker is
    // closed.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    SaveFile().Save("Wiped", 1);
    SaveFile().DeleteAll();
    // With DeleteAll between two saves, the waiting changes must keep their order: Old and Wiped
    // go, and Level stays.
    SaveFile().Save("Level", 3);
    // Further tries in this time must add no second error or notice.
    RunSeconds(10);
    EXPECT_EQ(SaveFile().Load("Level", 0), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be written")));
    EXPECT_THAT(Notices, ElementsAre(HasSubstr("cannot be saved")));

    // Closing rolls the open transaction back and frees the lock; a separate Store then reads what
    // the retry wrote.
    sqlite3_close(blocker);
    RunSeconds(5);
    Store onDisk(File());
    EXPECT_EQ(onDisk.Load("Level", 0), 3);
    EXPECT_EQ(onDisk.All().size(), 1);
}

TEST_F(StoresTest, ASecondCopyOfTheGameIsRefused) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    char token = 0;
    if (first == 0) {
        stores::Open();
        // The byte tells the parent that the folder is taken, and pause holds it until the kill.
        if (write(ready[1], &token, 1) == 1) pause();
        _exit(1);
    }
    // Should the child end early, read returns 0 once this end is closed, which fails the test
    // instead of hanging it.
    close(ready[1]);
    ASSERT_EQ(read(ready[0], &token, 1), 1);
    close(ready[0]);
    EXPECT_THROW(stores::Open(), stores::FolderInUse);

    kill(first, SIGKILL);
    // SIGKILL leaves the first copy no chance to tidy up, so its claim must end with its process;
    // waitpid makes sure that it has ended.
    waitpid(first, nullptr, 0);
    EXPECT_NO_THROW(stores::Open());
}

TEST_F(StoresTest, AReadOnlyFolderIsReadAndPlayedFromMemory) {
    SaveFile().Save("Level", 4);
    Restart();
    constexpr auto kReadOnly = static_cast<fs::perms>(0555);
    // Lets another user reach the data inside, for when the test gives up root below.
    fs::permissions(Folder.Path(), static_cast<fs::perms>(0755));
    fs::permissions(File(), kReadOnly);
    fs::permissions(Data(), kReadOnly);
    // Permissions do not hold for root.
    const uid_t user = geteuid();
    constexpr uid_t kNobody = 65534;
    if (user == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "root cannot give up its rights here";

    ShowNotices();
    EXPECT_EQ(SaveFile().Load("Level", 0), 4);
    SaveFile().Save("Level", 5);
    Preferences().Save("NoAds", 1);
    EXPECT_EQ(SaveFile().Load("Level", 0), 5);
    // One error for each store, but a single notice for the player.
    EXPECT_EQ(TakeErrors().size(), 2);
    EXPECT_THAT(Notices, ElementsAre(HasSubstr("cannot be saved")));

    // The files belong to the first user, so its rights must come back before the permissions can
    // be changed.
    ASSERT_EQ(seteuid(user), 0);
    for (const fs::path& path : {Data(), File()}) fs::permissions(path, fs::perms::owner_all);
    Restart();
    // Level was saved while nothing could be written, so the value waited in memory and reached
    // the file once it could.
    EXPECT_EQ(SaveFile().Load("Level", 0), 5);
}

}  // namespace
