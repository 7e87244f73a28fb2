/*
 * Reads a colour from a list of three or four channels, or from text: a hex code or a palette
 * name, with an optional opacity after it. Palette entries must be hex codes themselves, so one
 * name cannot stand for another.
 */
#include "platform/color.h"

#include <charconv>
#include <cmath>

#include "platform/content.h"

namespace {

constexpr std::string_view kPalette = "art/colors";

Color fromHex(std::string_view text, const Node& source) {
    // Six digits get FF added and so are opaque; both forms then unpack alike. "#FFB629" becomes
    // FFB629FF, whose green is B6, or 182 / 255, about 0.71.
    const std::string digits =
        std::string(text.substr(std::min<size_t>(1, text.size()))) + (text.size() == 7 ? "FF" : "");
    uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    if (!text.starts_with('#') || digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end) {
        source.Fail("expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    const auto channel = [&](int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color fromName(std::string_view name, const Node& source) {
    if (name.starts_with('#')) return fromHex(name, source);
    const Node* entry = content::Exists(kPalette) ? content::Document(kPalette).Find(name) : nullptr;
    if (!entry) source.Fail("art/colors has no colour \"" + std::string(name) + "\"");
    // Passing the entry makes a bad code fail at its line in the palette, not where the name is
    // used.
    return fromHex(entry->AsText(), *entry);
}

Color fromChannels(const Node& node) {
    const auto& items = node.AsList();
    if (items.size() != 3 && items.size() != 4) node.Fail("expected three or four channels");
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items.size() == 4 ? items[3].AsFloat() : 1};
}

}  // namespace

Color Color::FromContent(const Node& node) {
    if (node.IsList()) return fromChannels(node);
    const std::string_view text = node.AsText();
    const size_t blank = text.find(' ');
    Color color = fromName(text.substr(0, blank), node);
    const char* end = text.data() + text.size();
    if (blank == text.npos) return color;
    // The opacity replaces any alpha of the colour: "#FF000080 0.5" has alpha 0.5. Only one blank
    // may precede it, as from_chars skips none.
    const auto [rest, error] = std::from_chars(text.data() + blank + 1, end, color.a);
    if (rest != end || error != std::errc() || !std::isfinite(color.a))
        node.Fail("expected an opacity after the colour");
    return color;
}
