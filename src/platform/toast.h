#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/color.h"

namespace toast {

/// Shows a short message over everything, in place of any earlier one. Its look is the template ui/toast. `onShown`
/// runs once it has stayed for its whole time, and not if another takes its place first.
void Show(std::string text, std::optional<Color> color = {}, std::function<void()> onShown = {});

}  // namespace toast
