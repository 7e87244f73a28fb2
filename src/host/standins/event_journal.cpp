/*
 * Appends service events as lines of JSON to a file that is swapped out when full. Write builds
 * the entry and append stores it, so at most the current file and the one before it are kept.
 */
#include "host/standins/event_journal.h"

#include <fstream>

#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/logging.h"

namespace journal {
namespace {

struct JournalTrouble {
    bool IsTold = false;
};

// Gives false if the line could not be stored. A missing file makes file_size fail, which counts
// as having room.
bool append(const std::filesystem::path& folder, const std::string& line) {
    const std::filesystem::path file = folder / "events.jsonl";
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // A file of 262,000 bytes with a line of 200 would pass the limit of 262,144, so it is moved
    // away first.
    if (!error && size + line.size() > kSizeLimit) {
        std::filesystem::rename(file, folder / "events.previous.jsonl", error);
        if (error) return false;
    }
    std::filesystem::create_directories(folder, error);
    return (std::ofstream(file, std::ios::app) << line << std::flush).good();
}

}  // namespace

void Write(const char* service, const std::string& event, Node data) {
    Node entry = Data({{"time", clocks::Now().ToIso()}, {"service", service}, {"event", event}});
    if (!data.IsNull()) entry.Set("data", std::move(data));
    if (append(Engine::Current().Options().DataFolder, ToJson(entry) + '\n')) return;
    // The exchange gives the old value, so only the first failure is logged.
    if (!std::exchange(AppState<JournalTrouble>().IsTold, true)) logging::Warning("events.jsonl cannot be written");
}

Node Data(std::initializer_list<std::pair<const char*, Node>> members) {
    Node map = Node::Map();
    for (const auto& [key, value] : members) {
        if (!value.IsText() || !value.AsText().empty()) map.Set(key, value);
    }
    return map;
}

}  // namespace journal
