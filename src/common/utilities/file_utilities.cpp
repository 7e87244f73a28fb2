/*
 * Reads, writes and deletes whole files below the engine's data folder, and edits an enum listing
 * by loading its lines, changing them and writing them all back. The data folder functions report
 * a failure through the log, and Read and Write also through their result. The enum functions take
 * a full path and let the line helpers throw.
 */
#include "common/utilities/file_utilities.h"

#include <fstream>

#include "platform/engine.h"
#include "platform/logging.h"

namespace fs = std::filesystem;

namespace {

fs::path inDataFolder(const std::string& fileName) {
    return Engine::Current().Options().DataFolder / fileName;
}

// The flush comes before the stream is tested, so an error in writing out the buffer also gives
// false. Binary mode keeps line ends as they are in the text.
bool writeText(const fs::path& path, const std::string& text) {
    return bool(std::ofstream(path, std::ios::binary) << text << std::flush);
}

std::vector<std::string> readLines(const fs::path& path) {
    std::ifstream stream(path);
    if (!stream) throw std::runtime_error("cannot read " + path.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

void writeLines(const fs::path& path, const std::vector<std::string>& lines) {
    if (!writeText(path, fmt::format("{}\n", fmt::join(lines, "\n"))))
        throw std::runtime_error("cannot write " + path.string());
}

// Gives "Shop," for "\t Shop,\r", and an empty string for a line of blanks, where there is no
// first character to cut from.
std::string trimmed(const std::string& line) {
    constexpr const char* kBlanks = " \t\r";
    const size_t first = line.find_first_not_of(kBlanks);
    return first == line.npos ? "" : line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

namespace FileUtilities {

std::optional<std::string> Read(const std::string& fileName) {
    const fs::path path = inDataFolder(fileName);
    std::error_code ignored;
    std::ifstream stream(path, std::ios::binary);
    // The file type is checked as well, because some platforms let a stream open a directory.
    if (stream && fs::is_regular_file(path, ignored)) return std::string(std::istreambuf_iterator<char>(stream), {});
    logging::Info("Cannot read {}", fileName);
    return std::nullopt;
}

bool Write(const std::string& fileName, const std::string& content) {
    std::error_code ignored;
    // The error is ignored because a folder that could not be made shows up as a failed write just
    // below.
    fs::create_directories(inDataFolder(fileName).parent_path(), ignored);
    if (writeText(inDataFolder(fileName), content)) return true;
    logging::Info("Cannot write {}", fileName);
    return false;
}

void Delete(const std::string& fileName) {
    std::error_code error;
    // A file that does not exist sets no error, so deleting it twice logs nothing.
    fs::remove(inDataFolder(fileName), error);
    if (error) logging::Info("Cannot delete {}: {}", fileName, error.message());
}

}  // namespace FileUtilities

namespace EnumUtilities {

// Expects two header lines and a closing brace as the last line; these are dropped and written
// anew around the names.
void CreateEnum(const fs::path& filePath, const std::string& enumName) {
    const std::vector<std::string> old = readLines(filePath);
    std::vector<std::string> lines{"public enum UIType", "{"};
    // Cuts each entry at its comma and puts one back, so a last entry "B" without a comma becomes
    // "B," and can be followed by the new name.
    for (size_t i = 2; i + 1 < old.size(); ++i) lines.push_back(old[i].substr(0, old[i].find(',')) + ",");
    lines.insert(lines.end(), {enumName + ",", "}"});
    writeLines(filePath, lines);
}

void RemoveEnum(const fs::path& filePath, const std::string& enumName) {
    std::vector<std::string> lines = readLines(filePath);
    // Compares the whole entry with its comma: removing "Shop" takes out "  Shop," but leaves
    // "ShopPanel,".
    std::erase_if(lines, [&](const std::string& line) { return trimmed(line) == enumName + ","; });
    writeLines(filePath, lines);
}

}  // namespace EnumUtilities
