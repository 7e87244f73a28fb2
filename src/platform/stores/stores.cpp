/*
 * Claims the data folder for this process, opens the two databases in it, and keeps the notices
 * meant for the player. Notices may be told before anything can display them: they wait in a list
 * until a display is supplied, and the display reports back through a callback once a notice has
 * been seen. That report is what runs the callbacks of those who told it.
 */
#include "platform/stores.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/engine.h"
#include "platform/logging.h"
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
        // Only a lock held elsewhere refuses the start. A folder that cannot be opened, or a lock
        // that fails for another reason, lets the game go on unclaimed.
        if (_handle >= 0 && flock(_handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // The destructor does not run for a constructor that throws, so the handle is closed
            // here.
            close(_handle);
            throw FolderInUse(
                fmt::format("The game is already running with the data in {}; close it first.", folder.string()));
        }
    }
    // A copy would close the same handle a second time.
    FolderClaim(const FolderClaim&) = delete;
    ~FolderClaim() {
        if (_handle >= 0) close(_handle);
    }

private:
    int _handle;
};

// Members are built in this order, so a second game throws at the claim before it touches a
// database. They are destroyed in reverse, so the stores close before the folder is released.
struct OpenStores {
    std::filesystem::path Folder = Engine::Current().Options().DataFolder;
    FolderClaim Claim{Folder};
    Store SaveFile{Folder / "SaveFile.db"};
    Store Preferences{Folder / "Preferences.db"};
};

struct Notice {
    std::string Text;
    std::vector<std::function<void()>> OnShown;
    bool IsShown = false;
};

struct Notices {
    std::vector<Notice> Told;
    std::function<void(const std::string&, std::function<void()>)> Show;
};

void show(const std::string& text) {
    AppState<Notices>().Show(text, [text] {
        // Looked up again by text, since the list may have grown and moved its elements since the
        // notice was shown.
        const auto told = std::ranges::find(AppState<Notices>().Told, text, &Notice::Text);
        if (told == AppState<Notices>().Told.end() || std::exchange(told->IsShown, true)) return;
        // A run that the driver or a fuzzer sorts can tell from this that the player was told.
        logging::Info("The player has seen: {}", text);
        // The callbacks are taken out of the notice first, so each runs once, and one that tells a
        // further notice cannot disturb this loop.
        for (const auto& onShown : std::exchange(told->OnShown, {})) onShown();
    });
}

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

void ShowNoticesWith(std::function<void(const std::string&, std::function<void()>)> show) {
    Notices& notices = AppState<Notices>();
    // A display that replaces another does not get the earlier notices again.
    if (std::exchange(notices.Show, show)) return;
    // The texts are copied because showing one may lead to a new notice, which would invalidate a
    // loop over the list itself.
    std::vector<std::string> texts;
    for (const Notice& notice : notices.Told) texts.push_back(notice.Text);
    for (const std::string& text : texts) stores::show(text);
}

// Notices with equal text are one. Told twice with a callback before it is seen, a text is shown
// once and then runs both callbacks; a repeat without a callback does nothing.
void TellPlayer(const std::string& text, std::function<void()> onShown) {
    Notices& notices = AppState<Notices>();
    const auto told = std::ranges::find(notices.Told, text, &Notice::Text);
    if (told != notices.Told.end()) {
        if (!onShown) return;
        told->OnShown.push_back(std::move(onShown));
        // What the player saw was about something earlier.
        if (std::exchange(told->IsShown, false) && notices.Show) show(text);
        return;
    }
    notices.Told.push_back({text});
    if (onShown) notices.Told.back().OnShown.push_back(std::move(onShown));
    if (notices.Show) show(text);
}

}  // namespace stores
