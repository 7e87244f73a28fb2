/*
 * Checks that a store which cannot be written or read is told to the player, that saved data
 * survives and that play goes on. Two fault classes each hold their fault for as long as they
 * live, and PlayThrough tells one story under either of them. The remaining tests damage a store
 * or a value while no app runs, then look for the damaged original under an "unreadable" name.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "faults/fault_test.h"
#include "platform/stores/database.h"

namespace fs = std::filesystem;
using testing::Contains, testing::Each, testing::HasSubstr;

namespace {

/// While it lives no file can be written to.
class FullDisk {
public:
    // The limit applies to the whole process, so the folder goes unused; the parameter lets
    // PlayThrough build either fault from Data.
    explicit FullDisk(const fs::path&) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops to 0. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first: with the old handler in place, a write under a limit of 0
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    // This initialiser runs before the constructor's body, so the signal is already ignored when
    // the limit falls, and a write fails with an error instead of killing the test.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _limit;
};

/// While it lives the folder and its files cannot be written to, not even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) { setWritable(false); }
    ~ReadOnlyFolder() { setWritable(true); }

private:
    void setWritable(bool isWritable) const {
        const auto change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
        for (const fs::path& file : fs::directory_iterator(_folder))
            fs::permissions(file, fs::perms::owner_write, change);
        fs::permissions(_folder, fs::perms::owner_write, change);

        // The pid stays 0, which means the calling thread. Threads that already run keep their
        // rights, and those it starts later inherit the reduced set.
        __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &thisThread, rights);
        // Root passes over permission bits by this capability. It leaves the effective set but
        // stays in the permitted one, from which the destructor takes it back.
        rights[0].effective = rights[0].permitted & ~(isWritable ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &thisThread, rights);
    }

    fs::path _folder;
};

std::string bytesOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class DiskTest : public FaultTest {
protected:
    DiskTest() { Options.AllowsErrors = true; }

    /// Leaves the folder as a killed game does, with the last writes still in the log.
    void Crash() {
        // Copied while the app may still be running, before a proper quit can empty the log.
        // StartOver then clears Data away so that the copy can take its place.
        const fs::path copy = Folder.Path() / "copy";
        fs::copy(Data, copy);
        StartOver();
        fs::rename(copy, Data);
    }

    /// On the start screen, or on the way there.
    bool IsTold(const std::string& notice) {
        const auto isShown = [&] { return testing::Value(Labels(), Contains(HasSubstr(notice))); };
        return Game().WaitUntil(isShown, 5);
    }

    template <class Fault>
    void PlayThrough() {
        // The 2 is stored before a normal quit, the 3 just before a crash. Reading 3 under the
        // fault therefore shows that the newest write was not lost.
        Run("put EndlessLevel 2\nmenu");
        Restart();
        Run("put EndlessLevel 3");
        Crash();
        {
            const Fault fault(Data);
            EXPECT_EQ(Run("menu\nstate").At("endless").AsInt(), 3);
            Run("tap SettingsButton\nwait 0.6\ntap SoundToggle");
            EXPECT_TRUE(IsTold("cannot be saved"));
            PlayALevel();
            EXPECT_THAT(Game().TakeErrors(), Each(HasSubstr("cannot be written")));
            Restart();
            EXPECT_EQ(Run("menu\nstate").At("endless").AsInt(), 3) << "what was saved before is still there";
            Run("tap SettingsButton\nwait 0.6\ntap SoundToggle");
            EXPECT_THAT(Game().TakeErrors(), Each(HasSubstr("cannot be written")));
        }
        Run("wait 4");
        // These values come from the running app. The crash drops its memory, so the second
        // reading can only find what reached the disk.
        const SavedValues held = ReadSaved();
        Crash();
        EXPECT_EQ(ReadSaved(), held) << "what was kept in memory is written once the disk allows it";
    }

    const fs::path Data = Options.App.DataFolder;
};

TEST_F(DiskTest, AFullDiskIsToldAndDestroysNothing) {
    PlayThrough<FullDisk>();
}

TEST_F(DiskTest, AReadOnlyFolderIsToldAndDestroysNothing) {
    PlayThrough<ReadOnlyFolder>();
}

TEST_F(DiskTest, ATruncatedStoreIsToldAndKept) {
    Run("put EndlessLevel 3");
    stores::Preferences().Save("NoAds", 1);
    Restart();
    for (const std::string store : {"SaveFile.db", "Preferences.db"}) {
        const std::string whole = bytesOf(Data / store);
        // A brief run tries an empty file and one that lacks its last byte. A soak adds every
        // 128th length: a store of 300 bytes is cut to 0, 128, 256 and 299.
        std::set<size_t> lengths{0, whole.size() - 1};
        for (size_t length = 0; IsSoak() && length < whole.size(); length += 128) lengths.insert(length);
        for (const size_t length : lengths) {
            SCOPED_TRACE(store + " cut to " + std::to_string(length));
            const std::string wreck = whole.substr(0, length);
            Folder.Write(Data / store, wreck);
            EXPECT_TRUE(IsTold("could not be read"));
            Run("menu");
            Restart();
            const fs::path kept = Data / (store + ".unreadable-1");
            EXPECT_TRUE(bytesOf(kept) == wreck);
            // Removed so that the next cut is again kept under number 1.
            fs::remove(kept);
        }
    }
}

TEST_F(DiskTest, AnUnreadableValueIsToldAndKeptWhilePlayGoesOn) {
    Run("put CurrencyMoney 250\nmenu");
    Restart();
    // The temporary closes the database at the end of the statement, before IsTold starts an app
    // on it.
    stores::Database(Data / "SaveFile.db", stores::Database::Access::ReadWrite)
        .Write({.Values = {{"CurrencyMoney", stores::Stored{"{{{"}}}});

    EXPECT_TRUE(IsTold("could not be read"));
    EXPECT_EQ(Run("menu\nstate").At("money").AsDouble(), 0);
    const double earned = Run("play 1\nstate").At("money").AsDouble();
    EXPECT_GT(earned, 0);
    Restart();
    EXPECT_EQ(Run("menu\nstate").At("money").AsDouble(), earned);
    EXPECT_EQ(Saved("CurrencyMoney.unreadable-1").AsText(), "{{{");
    // A second copy would mean that the restart had met an unreadable value again.
    EXPECT_TRUE(Saved("CurrencyMoney.unreadable-2").IsNull());
}

}  // namespace
