#pragma once

#include "platform/enum_names.h"

/// The game's own font, and a plain one with more letters.
enum class Font { rounded, plain };
ENUM_NAMES(Font, rounded, plain)

inline constexpr Font kFonts[] = {Font::rounded, Font::plain};
