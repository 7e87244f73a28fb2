#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

/// What a program needs to settle before it makes an engine. A failure is thrown as one plain sentence.
namespace launch {

/// `chosen`, or when that is empty the content folder beside or above the program.
std::filesystem::path ContentFolder(const std::filesystem::path& chosen = {});

/// `chosen`, or when that is empty the game's folder among the user's data. It is made if need be.
std::filesystem::path DataFolder(const std::filesystem::path& chosen = {});

/// Reads "800x1733". Empty for anything else, and for a size that no screen has.
std::optional<glm::ivec2> ParseSize(std::string_view text);

}  // namespace launch
