/*
 * Finds content files by relative name in the engine's content folders, reads them, and keeps
 * parsed YAML documents in shared app state. Document reads through ReadFile, which gets its path
 * from FindFile. ForgetDocuments drops the parsed trees, so a reference that Document returned
 * must not be used after that call.
 */
#include <fstream>
#include <sstream>

#include "platform/app_state.h"
#include "platform/content.h"
#include "platform/engine.h"

namespace fs = std::filesystem;

namespace content {
namespace {

struct Documents {
    // A std::map keeps its nodes in place, so references handed out by Document survive later
    // insertions.
    std::map<std::string, Node, std::less<>> ByName;
};

const std::vector<fs::path>& folders() {
    return Engine::Current().Options().ContentFolders;
}

bool staysInside(const fs::path& path) {
    // An absolute path would replace the folder in `folder / file`. Whole components are compared:
    // `a/../b` is refused, `a..b` passes.
    return path.is_relative() && std::ranges::find(path, fs::path("..")) == path.end();
}

}  // namespace

std::optional<fs::path> FindFile(std::string_view file) {
    if (!staysInside(file)) return std::nullopt;
    std::error_code ignored;
    for (const fs::path& folder : folders()) {
        // The first folder that has the file wins and hides the same name in later ones.
        if (fs::is_regular_file(folder / file, ignored)) return folder / file;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view file) {
    const std::optional<fs::path> path = FindFile(file);
    std::ifstream stream(path.value_or(""), std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

bool Exists(std::string_view name) {
    return AppState<Documents>().ByName.contains(name) || FindFile(std::string(name) + ".yaml");
}

const Node& Document(std::string_view name) {
    auto& documents = AppState<Documents>().ByName;
    if (const auto known = documents.find(name); known != documents.end()) return known->second;
    const std::string file = std::string(name) + ".yaml";
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw ContentError(file + ": there is no such content file");
    // A failed read or parse stores nothing, so the name is tried again next time.
    return documents.emplace(name, ParseYaml(*text, file)).first->second;
}

void ForgetDocuments() {
    AppState<Documents>().ByName.clear();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!staysInside(folder)) return {};
    // Merges a name found under several roots, and sorts the result.
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : folders()) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            const fs::path& path = entry.path();
            // `extension` includes the dot. With ".yaml", `levels/a.yaml` is listed as `levels/a`,
            // relative to its root and not to `folder`.
            if (path.extension() == extension)
                names.insert(path.lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> ResourceText(std::string_view name) {
    const std::string file = "resources/" + std::string(name);
    const std::optional<std::string> json = ReadFile(file + ".json");
    return json ? json : ReadFile(file + ".txt");
}

}  // namespace content
