#pragma once

#include <optional>
#include <string>

#include "platform/color.h"

namespace toast {

/// Shows a short message over everything, in place of any earlier one. Its look is the template ui/toast.
void Show(std::string text, std::optional<Color> color = {});

}  // namespace toast
