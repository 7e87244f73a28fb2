#include "platform/stores.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/engine.h"
#include "platform/stores/notices.h"

namespace stores {
namespace {

/// Locks the folder itself, which works when it is read-only too, and which the system undoes if the game is killed.
class FolderClaim {
public:
    explicit FolderClaim(const std::filesystem::path& folder) {
        std::error_code unwritable;  // The stores find that out and say so.
        std::filesystem::create_directories(folder, unwritable);
        _handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_handle >= 0 && flock(_handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(_handle);
            throw FolderInUse(
                fmt::format("The game is already running with the data in {}; close it first.", folder.string()));
        }
    }
    FolderClaim(const FolderClaim&) = delete;
    ~FolderClaim() {
        if (_handle >= 0) close(_handle);
    }

private:
    int _handle;
};

struct OpenStores {
    std::filesystem::path Folder = Engine::Current().Options().DataFolder;
    FolderClaim Claim{Folder};
    Store SaveFile{Folder / "SaveFile.db"};
    Store Preferences{Folder / "Preferences.db"};
};

struct Notices {
    std::vector<std::string> Told;
    std::function<void(const std::string&)> Show;
};

}  // namespace

void Open() {
    AppState<OpenStores>();
}

Store& SaveFile() {
    return AppState<OpenStores>().SaveFile;
}

Store& Preferences() {
    return AppState<OpenStores>().Preferences;
}

void ShowNoticesWith(std::function<void(const std::string&)> show) {
    Notices& notices = AppState<Notices>();
    if (std::exchange(notices.Show, show)) return;
    for (const std::string& notice : std::vector(notices.Told)) show(notice);
}

void TellPlayer(const std::string& notice) {
    Notices& notices = AppState<Notices>();
    if (std::ranges::count(notices.Told, notice) > 0) return;
    notices.Told.push_back(notice);
    if (notices.Show) notices.Show(notice);
}

}  // namespace stores
