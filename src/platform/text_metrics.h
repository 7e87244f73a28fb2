#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/math.h"

/// What decides where the lines of a text break and how large it is set.
struct TextFormat {
    /// The em, in canvas units.
    float Size = 48;
    /// A text too large for its box shrinks, down to this size. 0: it never shrinks.
    float MinSize = 0;
    bool Wrap = false;
    /// From one baseline to the next, in ems.
    float LineHeight = 1.15f;
    ::Font Font = ::Font::rounded;
};

struct TextLine {
    std::string_view Text;
    float Width = 0;
};

/// A text broken into lines, which point into it.
struct TextBlock {
    std::vector<TextLine> Lines;
    /// After shrinking.
    float FontSize = 0;
    Vec2 Size;
};

/// The seam that measures text. Until a host supplies the real font, every character has one plausible width.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    static const TextMetrics& Current(Font font);
    /// Holds for the whole process. Null goes back to the estimate.
    static void Use(Font font, std::shared_ptr<const TextMetrics> metrics);

    /// The width of one line of UTF-8, in ems.
    virtual float LineWidth(std::string_view line) const = 0;

    /// Breaks at "\n" and, when wrapping, at blanks; then shrinks to fit. A side of `box` that is 0 sets no limit.
    TextBlock LayOut(std::string_view text, const TextFormat& format, Vec2 box = {}) const;
};
