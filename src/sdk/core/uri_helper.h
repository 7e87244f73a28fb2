#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Karvel::UriHelper {

/// Throws std::invalid_argument unless the text is an absolute address.
std::string CreateUri(std::string uri, const std::vector<std::string>& paths = {});
/// Joins with exactly one slash.
std::string AddPath(std::string uri, std::string_view path);
std::string AddPaths(std::string uri, const std::vector<std::string>& paths);
/// Percent-encodes the key and the value.
std::string AddQuery(const std::string& uri, std::string_view key, std::string_view value);

}  // namespace Karvel::UriHelper
