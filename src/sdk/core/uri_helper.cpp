/*
 * Builds addresses by joining text. Paths go in as they are, and only the parts of a query are
 * encoded. Paths must come before queries, because AddPath appends to the very end, even behind a
 * question mark.
 */
#include "sdk/core/uri_helper.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Karvel::UriHelper {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isUnreserved(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

// Works on bytes, so a space becomes %20 and a two-byte UTF-8 character two escapes. The unsigned
// cast keeps bytes above 127 from being formatted as negative numbers.
std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (char c : text)
        encoded += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

}  // namespace

std::string CreateUri(std::string uri, const std::vector<std::string>& paths) {
    if (uri.find("://") == std::string::npos) throw std::invalid_argument("the address is not absolute");
    return AddPaths(std::move(uri), paths);
}

std::string AddPath(std::string uri, std::string_view path) {
    while (uri.ends_with('/')) uri.pop_back();
    while (path.starts_with('/')) path.remove_prefix(1);
    // "a//" and "/b" give "a/b"; an empty path leaves "a/".
    return fmt::format("{}/{}", uri, path);
}

std::string AddPaths(std::string uri, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) uri = AddPath(std::move(uri), path);
    return uri;
}

std::string AddQuery(const std::string& uri, std::string_view key, std::string_view value) {
    const char separator = uri.find('?') == std::string::npos ? '?' : '&';
    return fmt::format("{}{}{}={}", uri, separator, percentEncoded(key), percentEncoded(value));
}

}  // namespace Karvel::UriHelper
