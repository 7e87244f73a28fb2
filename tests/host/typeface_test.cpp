/*
 * Checks how a line is cut into glyphs: a flag, a joined or toned emoji and a keycap have to come
 * out in one piece.
 */
#include "host/desktop/paint/typeface.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

TEST(Typeface, SplitsALineIntoLettersAndWholeEmoji) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"1 #", {"1", "#"}},
        {"a🪙b", {"a", "🪙", "b"}},
        {"🇩🇪🇯🇵", {"🇩🇪", "🇯🇵"}},
        {"👨‍🚀👍🏽1️⃣", {"👨‍🚀", "👍🏽", "1️⃣"}},
        {"漢", {"?"}},
        {"Ж", {"U+416"}},
        {"\xF0\x9F"
         "a\xC3",
         {"U+FFFD", "U+FFFD", "a", "U+FFFD"}},
    };
    for (const auto& [line, expected] : cases) {
        std::vector<std::string> glyphs;
        for (const paint::Glyph& glyph : paint::Typeface::Shared()->Place(line)) {
            // A zero letter marks an emoji, whose text is compared instead. Codes from 128 up are
            // spelled out, so a broken byte reads U+FFFD.
            const unsigned code = glyph.Letter;
            glyphs.push_back(code == 0    ? std::string(glyph.Emoji)
                             : code < 128 ? std::string(1, char(code))
                                          : fmt::format("U+{:X}", code));
        }
        EXPECT_EQ(glyphs, expected);
    }
}
