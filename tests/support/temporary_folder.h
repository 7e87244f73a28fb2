#pragma once

#include <filesystem>
#include <string>

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Makes the folders that lead to the file too.
    void Write(const std::filesystem::path& file, const std::string& text) const;

private:
    std::filesystem::path _path;
};

/// The content folder of the checkout that this program was built in.
std::filesystem::path GameContentFolder();
