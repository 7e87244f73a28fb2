/*
 * Makes a folder with a unique name, fills it on request and removes it with all its content.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "whirlcord-XXXXXX";
    // mkdtemp writes the final name over the X's, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure there and does not throw from the
    // destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const fs::path& file, const std::string& text) const {
    fs::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << text;
}

fs::path GameContentFolder() {
    // From checkout/build/tests/program this gives checkout/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "content";
}
