#pragma once

#include <unordered_map>

#include "platform/sprite.h"
#include "platform/text_metrics.h"

struct _TTF_Font;

namespace paint {

/// A letter or an emoji in a line.
struct Glyph {
    /// 0 for an emoji.
    char32_t Letter = 0;
    std::string_view Emoji;
    /// From the start of the line, in ems.
    float X = 0;
};

struct LetterShape {
    Bitmap Coverage;
    /// Where the pen stands on the baseline, in the bitmap's pixels.
    IVec2 Pen;
};

/// One of the game's fonts, with colour emoji and the plain font for the letters that it lacks.
class Typeface : public TextMetrics {
public:
    static constexpr int kPixelsPerEm = 192;
    /// In ems.
    static constexpr float kEmojiAdvance = 1.1f;
    static constexpr float kCapitalHeight = 0.73f;

    static std::shared_ptr<Typeface> Shared(Font font = Font::rounded);

    explicit Typeface(Font font);

    float LineWidth(std::string_view line) const override;
    std::vector<Glyph> Place(std::string_view line) const;

    LetterShape RenderLetter(char32_t letter) const;
    /// Square and not premultiplied; empty when it cannot be drawn.
    Bitmap RenderEmoji(std::string_view emoji) const;

private:
    using OpenFont = std::shared_ptr<_TTF_Font>;

    struct Letter {
        _TTF_Font* From;
        /// Another one than was asked for where no font has that.
        char32_t Code;
        float Advance;
        bool IsEmoji;
    };

    const Letter& lookUp(char32_t code) const;
    float kerning(const Letter& left, const Letter& right) const;
    size_t emojiLength(std::string_view text) const;
    float walk(std::string_view line, std::vector<Glyph>* glyphs) const;

    Font _font;
    OpenFont _main, _fallback, _emoji;
    mutable std::unordered_map<char32_t, Letter> _letters;
    mutable std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace paint
