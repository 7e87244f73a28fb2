/*
 * Settles the folders and the window size that a program starts with. A folder named by the caller
 * is used or refused, and only an empty path sets off the search for a default. The folder
 * functions throw a sentence naming the option that helps, while ParseSize answers bad text with
 * an empty optional.
 */
#include "host/desktop/launch.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace fs = std::filesystem;

namespace launch {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

bool holdsContent(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_regular_file(folder / "settings" / "engine.yaml", ignored);
}

fs::path contentNearProgram() {
    std::error_code ignored;
    // Climbs from the program's folder to the root: /opt/app/bin/run tries /opt/app/bin/content,
    // /opt/app/content, /opt/content and /content. If the link cannot be read, the path is empty
    // and the loop does not start.
    for (fs::path place = fs::read_symlink("/proc/self/exe", ignored); place.has_relative_path();) {
        place = place.parent_path();
        if (holdsContent(place / "content")) return place / "content";
    }
    throw std::runtime_error("Whirlcord cannot find its content folder: name it with --content DIR.");
}

fs::path variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path userDataHome() {
    // A relative path here is passed over, as it would depend on the working folder.
    if (const fs::path set = variable("XDG_DATA_HOME"); set.is_absolute()) return set;
    if (const fs::path home = variable("HOME"); !home.empty()) return home / ".local" / "share";
    throw std::runtime_error("Whirlcord has no home folder to save in: name a folder with --data DIR.");
}

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Text left over, as in "800px", is refused here. Empty or overflowing text gets past with
    // `side` still 0, which the range check refuses.
    if (std::from_chars(text.data(), end, side).ptr != end) return std::nullopt;
    return side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

fs::path ContentFolder(const fs::path& chosen) {
    if (chosen.empty()) return contentNearProgram();
    if (holdsContent(chosen)) return fs::absolute(chosen);
    throw std::runtime_error(
        fmt::format("Whirlcord's content is not in {}: name the right folder with --content DIR.", chosen.string()));
}

fs::path DataFolder(const fs::path& chosen) {
    const fs::path folder = chosen.empty() ? userDataHome() / "whirlcord" : fs::absolute(chosen);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return folder;
    throw std::runtime_error(fmt::format("Whirlcord cannot save in {} ({}): name another folder with --data DIR.",
                                         folder.string(), error.message()));
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const std::optional<int> width = parseSide(text.substr(0, cross)), height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return glm::ivec2(*width, *height);
}

}  // namespace launch
