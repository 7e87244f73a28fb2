#include "platform/stores.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/date_time.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;
using stores::Preferences;
using stores::SaveFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

enum class Medal { Bronze = 1, Gold = 3 };
ENUM_NAMES(Medal, Bronze, Gold)

struct Round {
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

class StoresTest : public EngineTest {
protected:
    fs::path Data() const { return App->Options().DataFolder; }
    fs::path File() const { return Data() / "SaveFile.db"; }
    void ShowNotices() {
        stores::ShowNoticesWith([this](const std::string& notice) { Notices.push_back(notice); });
    }

    std::vector<std::string> Notices;
};

TEST_F(StoresTest, ValuesOutlastTheAppAsJson) {
    const Round round{Medal::Gold, DateTime(2026, 3, 1, 9, 30), {0.1f, 2}};
    const std::string awkwardKey = "'); DROP TABLE entries; --";
    SaveFile().Save("Round", round);
    SaveFile().Save(awkwardKey, "naïve \"text\"");
    SaveFile().Save("Gone", 1);
    SaveFile().Delete("Gone");
    Preferences().Save("Round", 7);
    Restart();

    EXPECT_EQ(SaveFile().Load<Round>("Round"), round);
    EXPECT_EQ(ToJson(*SaveFile().Find("Round")), R"({"Won":3,"Start":"2026-03-01T09:30:00","Scores":[0.1,2]})");
    EXPECT_EQ(SaveFile().Load<std::string>(awkwardKey), "naïve \"text\"");
    EXPECT_EQ(SaveFile().Load("Gone", 5), 5);

    SaveFile().DeleteAll();
    Restart();
    EXPECT_THAT(SaveFile().All(), IsEmpty());
    EXPECT_EQ(Preferences().Load("Round", 0), 7);
}

TEST_F(StoresTest, AValueOfTheWrongShapeReadsAsTheDefaultWithOneWarning) {
    SaveFile().Save("Level", "three");
    EXPECT_EQ(SaveFile().Load("Level", 1), 1);
    EXPECT_EQ(SaveFile().Load("Level", DateTime(2000, 1, 1)), DateTime(2000, 1, 1));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Level")));
}

TEST_F(StoresTest, ANumberThatIsNotFiniteDoesNotWipeTheSavedOne) {
    SaveFile().Save("Money", 120.5f);
    SaveFile().Save("Money", std::nanf(""));
    Restart();
    EXPECT_EQ(SaveFile().Load("Money", 0.0f), 120.5f);
}

TEST_F(StoresTest, AGameKilledInMidWriteKeepsEveryCompletedWrite) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        for (int count = 1;; ++count) {
            SaveFile().Save(std::to_string(count), std::vector(100, count));
            if (write(pipeEnds[1], &count, sizeof count) < 0) _exit(1);
        }
    }
    close(pipeEnds[1]);
    int completed = 0;
    while (read(pipeEnds[0], &completed, sizeof completed) > 0) {
        if (completed == 1500) kill(writer, SIGKILL);
    }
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
    EXPECT_THAT(Notices, ElementsAre(HasSubstr("could not be read"), HasSubstr("could not be read")));
}

TEST_F(StoresTest, AnUnreadableValueIsKeptUnderAKeyOfItsOwnBeforeAnythingOverwritesIt) {
    SaveFile().Save("CurrencyMoney", 120);
    SaveFile().Save("Level", 3);
    const auto spoil = [&](const std::string& key, const std::string& text) {
        sqlite3* file = nullptr;
        sqlite3_open(File().c_str(), &file);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(file, "REPLACE INTO entries (key, value) VALUES (?1, ?2)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, text.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(file);
    };
    const auto kept = [](const std::string& key) {
        const Node* value = SaveFile().Find(key);
        return value ? value->AsText() : "nothing";
    };

    spoil("CurrencyMoney", "{{{");
    Restart();
    ShowNotices();
    EXPECT_EQ(SaveFile().Load("CurrencyMoney", 0.0f), 0);
    EXPECT_EQ(kept("CurrencyMoney.unreadable-1"), "{{{");
    EXPECT_EQ(SaveFile().Load("Level", 0), 3);
    EXPECT_THAT(Notices, ElementsAre(HasSubstr("could not be read")));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("CurrencyMoney.unreadable-1")));

    // Neither a restart nor the next change touches what was kept; a later spoilt value takes the next free key.
    Restart();
    EXPECT_THAT(SaveFile().All(), testing::SizeIs(2));
    SaveFile().Save("CurrencyMoney", 5);
    spoil("Level", "[3,");
    Restart();
    spoil("CurrencyMoney", "\xff");
    Restart();
    EXPECT_EQ(kept("CurrencyMoney.unreadable-1"), "{{{");
    EXPECT_EQ(kept("CurrencyMoney.unreadable-2"), "\uFFFD");
    EXPECT_EQ(kept("Level.unreadable-1"), "[3,");
    EXPECT_THAT(SaveFile().All(), testing::SizeIs(3));
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(2));
}

TEST_F(StoresTest, AFailingWriteIsToldOnceKeptAndTriedAgain) {
    ShowNotices();
    SaveFile().Save("Old", 1);
    sqlite3* blocker = nullptr;
    sqlite3_open(File().c_str(), &blocker);
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    SaveFile().Save("Wiped", 1);
    SaveFile().DeleteAll();
    SaveFile().Save("Level", 3);
    RunSeconds(10);
    EXPECT_EQ(SaveFile().Load("Level", 0), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be written")));
    EXPECT_THAT(Notices, ElementsAre(HasSubstr("cannot be saved")));

    sqlite3_close(blocker);
    RunSeconds(5);
    const Store onDisk(File());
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
        if (write(ready[1], &token, 1) == 1) pause();
        _exit(1);
    }
    close(ready[1]);
    ASSERT_EQ(read(ready[0], &token, 1), 1);
    close(ready[0]);
    EXPECT_THROW(stores::Open(), stores::FolderInUse);

    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_NO_THROW(stores::Open());
}

TEST_F(StoresTest, AReadOnlyFolderIsReadAndPlayedFromMemory) {
    SaveFile().Save("Level", 4);
    Restart();
    constexpr auto kReadOnly = static_cast<fs::perms>(0555);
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
    EXPECT_EQ(TakeErrors().size(), 2);
    EXPECT_THAT(Notices, ElementsAre(HasSubstr("cannot be saved")));

    ASSERT_EQ(seteuid(user), 0);
    for (const fs::path& path : {Data(), File()}) fs::permissions(path, fs::perms::owner_all);
    Restart();
    EXPECT_EQ(SaveFile().Load("Level", 0), 5);
}

}  // namespace
