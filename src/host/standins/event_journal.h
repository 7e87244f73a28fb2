#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/node.h"

/// Where the stand-ins put what would be sent out: events.jsonl in the data folder, one JSON object a line.
/// Main thread only.
namespace journal {

/// A full file takes the place of events.previous.jsonl.
inline constexpr uintmax_t kSizeLimit = 256 * 1024;

void Write(const char* service, const std::string& event, Node data = {});
/// A map of the members that are not empty texts.
Node Data(std::initializer_list<std::pair<const char*, Node>> members);

}  // namespace journal
