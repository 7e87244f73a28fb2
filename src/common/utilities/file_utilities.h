#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Text files in the app's data folder. A failure is logged and never thrown.
namespace FileUtilities {

std::optional<std::string> Read(const std::string& fileName);
bool Write(const std::string& fileName, const std::string& content);
void Delete(const std::string& fileName);

}  // namespace FileUtilities

/// For authoring: edits a file that lists the UIType names, one a line. Throws when it cannot be read or written.
namespace EnumUtilities {

void CreateEnum(const std::filesystem::path& filePath, const std::string& enumName);
void RemoveEnum(const std::filesystem::path& filePath, const std::string& enumName);

}  // namespace EnumUtilities
