/*
 * Finds, measures and renders the letters and emoji of a line with SDL_ttf. Measuring and placing
 * both go through walk, so a width always agrees with the positions of its glyphs. For each step
 * walk asks emojiLength whether an emoji starts there, and otherwise lookUp for the font, code and
 * advance of a letter. Lookups and kernings are cached in mutable maps, so const methods write to
 * the object too. Lengths leave here in ems, while rendered bitmaps are in pixels.
 */
#include "host/desktop/paint/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <map>
#include <stdexcept>
#include <utility>

#include "host/desktop/paint/bitmaps.h"

namespace paint {
namespace {

constexpr const char* kRoundedFont = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
constexpr const char* kPlainFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// The emoji font has pictures of one size only.
constexpr int kEmojiFontSize = 109;
/// Room between letters for their outlines, in ems.
constexpr float kTracking = 0.015f;
constexpr float kWordSpacing = 0.05f;
constexpr SDL_Color kWhite{255, 255, 255, 255};

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kJoiner = 0x200D;
// After a character that the main font has, such as a digit, this code asks for the emoji instead.
constexpr char32_t kAsEmoji = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

bool isFlagHalf(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

// Codes that belong to the emoji before them and never start a glyph of their own there.
bool modifiesEmoji(char32_t code) {
    const bool skinTone = code >= 0x1F3FB && code <= 0x1F3FF;
    const bool tag = code >= 0xE0020 && code <= 0xE007F;
    return code == kAsEmoji || code == kKeycap || code == kJoiner || skinTone || tag;
}

// A length of 0 means the end of the text, and the loops here stop on it.
struct Character {
    char32_t Code = 0;
    size_t Length = 0;
};

/// The first character of UTF-8 text; a broken sequence is one byte of replacement.
Character decode(std::string_view text) {
    if (text.empty()) return {};
    const auto lead = std::uint8_t(text[0]);
    // The leading ones of the first byte give the length: 0xE2 has three, and its low four bits
    // start the code. E2 82 AC thus becomes 2, then 130, then 0x20AC.
    const size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    // A lone one marks a continuation byte out of place, and too great a length a sequence cut off
    // by the end. Taking one byte lets the caller move on.
    if (length == 1 || length > 4 || length > text.size()) return {kReplacement, 1};
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return {kReplacement, 1};
        code = code << 6 | (byte & 0x3F);
    }
    return {code, length};
}

std::shared_ptr<TTF_Font> openFont(const char* path, int size) {
    // SDL_ttf counts its initialisations, so every font holds one and gives it back after closing,
    // or at once if opening fails.
    if (TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFont(path, size);
    if (!font) {
        TTF_Quit();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return {font, [](TTF_Font* old) {
                TTF_CloseFont(old);
                TTF_Quit();
            }};
}

bool provides(const std::shared_ptr<TTF_Font>& font, char32_t code) {
    return font && TTF_GlyphIsProvided32(font.get(), code);
}

Bitmap squared(const Bitmap& bitmap) {
    const int side = std::max(bitmap.Width, bitmap.Height);
    // The vector starts as zeros, which leaves the margins round the centred picture transparent.
    Bitmap square{side, side, std::vector<std::uint8_t>(size_t(side) * side * 4)};
    const int left = (side - bitmap.Width) / 2, top = (side - bitmap.Height) / 2;
    for (int y = 0; y < bitmap.Height; ++y) {
        std::copy_n(&bitmap.Rgba[size_t(y) * bitmap.Width * 4], bitmap.Width * 4,
                    &square.Rgba[size_t((top + y) * side + left) * 4]);
    }
    return square;
}

}  // namespace

std::shared_ptr<Typeface> Typeface::Shared(Font font) {
    static std::map<Font, std::shared_ptr<Typeface>> shared;
    // If the constructor throws, the entry stays null and the next call tries again.
    if (!shared[font]) shared[font] = std::make_shared<Typeface>(font);
    return shared[font];
}

Typeface::Typeface(Font font)
    : _font(font),
      _main(openFont(font == Font::rounded ? kRoundedFont : kPlainFont, kPixelsPerEm)),
      _fallback(openFont(kPlainFont, kPixelsPerEm)),
      _emoji(openFont(kEmojiFont, kEmojiFontSize)) {
    // Only the main font is required. Without the other two, provides() answers no and their
    // characters fall through to the next choice.
    if (!_main && font == Font::rounded)
        throw std::runtime_error("The font Dosis is missing: install the package fonts-dosis.");
    if (!_main) throw std::runtime_error("The font DejaVu Sans is missing: install the package fonts-dejavu-core.");
}

float Typeface::LineWidth(std::string_view line) const {
    return walk(line, nullptr);
}

std::vector<Glyph> Typeface::Place(std::string_view line) const {
    std::vector<Glyph> glyphs;
    // Each glyph takes at least one byte, so this is always enough. The emoji in the glyphs are
    // views into `line`, which must outlive them.
    glyphs.reserve(line.size());
    walk(line, &glyphs);
    return glyphs;
}

LetterShape Typeface::RenderLetter(char32_t letter) const {
    const Letter& found = lookUp(letter);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(found.From, found.Code, &left, nullptr, nullptr, &top, nullptr);
    // A glyph that reaches 3 pixels left of the pen has its pen at x = 3 in the bitmap. The
    // baseline lies below the top by the font's ascent, or by the glyph's own height above it if
    // that is greater.
    return {TakeSurface(TTF_RenderGlyph32_Blended(found.From, found.Code, kWhite)),
            {std::max(0, -left), std::max(top, TTF_FontAscent(found.From))}};
}

Bitmap Typeface::RenderEmoji(std::string_view emoji) const {
    if (!_emoji) return {};
    // The view may lack a closing zero, which the C function needs, hence the string.
    return squared(TakeSurface(TTF_RenderUTF8_Blended(_emoji.get(), std::string(emoji).c_str(), kWhite)));
}

// References into the map survive later insertions, and walk relies on that when it keeps the
// previous letter.
const Typeface::Letter& Typeface::lookUp(char32_t code) const {
    if (const auto known = _letters.find(code); known != _letters.end()) return known->second;
    Letter letter{_main.get(), code};
    // Control characters, line breaks among them, take up room as spaces do.
    if (code <= ' ') {
        letter.Code = ' ';
    } else if (code == '0' && _font == Font::rounded) {
        // The font's zero has a dot and reads as an eight when small. Its O is the same shape without one.
        letter.Code = 'O';
    } else if (!provides(_main, code)) {
        // A character that the main font has is not marked as an emoji, even if the emoji font has
        // it too.
        letter.IsEmoji = provides(_emoji, code);
        if (provides(_fallback, code)) {
            letter.From = _fallback.get();
        } else {
            letter.Code = '?';
        }
    }
    int advance = 0;
    TTF_GlyphMetrics32(letter.From, letter.Code, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 96 pixels is 0.5 em. Spaces are widened here, so measuring and placing both
    // see it.
    letter.Advance = float(advance) / kPixelsPerEm + (letter.Code == ' ' ? kWordSpacing : 0);
    // Stored under the code that was asked for, not the one that replaced it.
    return _letters[code] = letter;
}

float Typeface::kerning(const Letter& left, const Letter& right) const {
    if (left.From != right.From) return 0;
    // The left code fills the upper half of the key, because the order of a pair matters.
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t(left.Code) << 32 | right.Code);
    if (isNew) entry->second = float(TTF_GetFontKerningSizeGlyphs32(left.From, left.Code, right.Code)) / kPixelsPerEm;
    return entry->second;
}

/// The bytes of the emoji, flag or joined sequence that the text starts with; 0 if it starts with a letter.
size_t Typeface::emojiLength(std::string_view text) const {
    Character last = decode(text);
    size_t length = last.Length;
    Character next = decode(text.substr(length));
    if (next.Code != kAsEmoji && !lookUp(last.Code).IsEmoji) return 0;
    // Just two halves make a flag, so four in a row are read as two flags.
    if (isFlagHalf(last.Code) && isFlagHalf(next.Code)) return length + next.Length;
    // After a joiner the next character belongs to the sequence whatever it is. The digit 1 with
    // the emoji selector and the keycap gives 1 + 3 + 3 = 7 bytes.
    while (next.Length > 0 && (modifiesEmoji(next.Code) || last.Code == kJoiner)) {
        length += next.Length;
        last = std::exchange(next, decode(text.substr(length)));
    }
    return length;
}

float Typeface::walk(std::string_view line, std::vector<Glyph>* glyphs) const {
    float pen = 0;
    const Letter* previous = nullptr;
    while (!line.empty()) {
        if (const size_t length = emojiLength(line)) {
            if (glyphs) glyphs->push_back({0, line.substr(0, length), pen});
            pen += kEmojiAdvance;
            // No kerning or tracking is added on either side of an emoji.
            previous = nullptr;
            line.remove_prefix(length);
            continue;
        }
        const Character character = decode(line);
        const Letter& letter = lookUp(character.Code);
        // Tracking goes between letters, not after the last. Two letters of 0.5 em with a kerning
        // of -0.02 stand at 0 and 0.495, and the line is 0.995 wide.
        if (previous) pen += kerning(*previous, letter) + kTracking;
        if (glyphs && letter.Code != ' ') glyphs->push_back({letter.Code, {}, pen});
        pen += letter.Advance;
        previous = &letter;
        line.remove_prefix(character.Length);
    }
    return pen;
}

}  // namespace paint
