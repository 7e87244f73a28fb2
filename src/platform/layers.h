#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The layers that settings/engine lists, at most 32. The first is where objects are unless they name another.
namespace layers {

std::optional<int> Find(std::string_view name);
/// Throws for a name that is not listed.
int Index(std::string_view name);
const std::string& Name(int layer);
/// One bit for each named layer; every layer for an empty list.
uint32_t Mask(const std::vector<std::string>& names);

}  // namespace layers
