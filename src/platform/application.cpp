/*
 * Tells the app's identity and keeps two facts about its run, a request to quit and a content
 * problem. Both live in AppState, so a new app instance starts without them.
 */
#include "platform/application.h"

#include "platform/app_state.h"
#include "platform/core/engine_settings.h"

namespace application {
namespace {

struct QuitRequest {
    bool IsMade = false;
};

struct Breakdown {
    std::optional<std::string> Problem;
};

}  // namespace

const std::string& BundleId() {
    return EngineSettings::Current().BundleId;
}
std::string_view ProductName() {
    return WHIRLCORD_NAME;
}
std::string_view Version() {
    return WHIRLCORD_VERSION;
}

void Quit() {
    // Only raises a flag: the caller's code runs on.
    AppState<QuitRequest>().IsMade = true;
}
bool IsQuitting() {
    return AppState<QuitRequest>().IsMade;
}

const std::optional<std::string>& BrokenContent() {
    return AppState<Breakdown>().Problem;
}
void SetBrokenContent(std::string problem) {
    AppState<Breakdown>().Problem = std::move(problem);
}

}  // namespace application
