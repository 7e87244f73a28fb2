/*
 * Breaks text into lines and finds the font size at which they fit a box. Widths come from the
 * metrics installed for a font, or from an estimate that counts characters. Layout sets the whole
 * text at one size, compares the block with the box, and sets it again smaller until it fits or
 * reaches the minimum size.
 */
#include "platform/text_metrics.h"

#include <algorithm>
#include <map>

namespace {

constexpr float kEstimatedAdvance = 0.5f;
constexpr float kShrinkStep = 0.95f;
/// Lets a text fit a box that was sized from it.
constexpr float kSlack = 0.01f;

class EstimatedMetrics : public TextMetrics {
public:
    float LineWidth(std::string_view line) const override {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter
        // counts once and is 0.5 em wide.
        const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
        return kEstimatedAdvance * float(std::ranges::count_if(line, startsCharacter));
    }
};

std::shared_ptr<const TextMetrics>& installed(Font font) {
    static std::map<Font, std::shared_ptr<const TextMetrics>> metrics;
    // A font that was never set gets a null entry here, which Current takes as a call for the
    // estimate.
    return metrics[font];
}

/// As many words as fit, and at least one.
std::string_view firstLine(const TextMetrics& metrics, std::string_view paragraph, float ems) {
    if (metrics.LineWidth(paragraph) <= ems) return paragraph;
    // The search starts at 1 so that a leading blank does not yield an empty line. With no further
    // blank, end is npos and the whole paragraph is returned, however wide.
    size_t end = paragraph.find(' ', 1);
    while (end != paragraph.npos) {
        const size_t next = paragraph.find(' ', end + 1);
        if (metrics.LineWidth(paragraph.substr(0, next)) > ems) break;
        end = next;
    }
    return paragraph.substr(0, end);
}

TextBlock setAt(const TextMetrics& metrics, std::string_view text, const TextFormat& format, float size, float width) {
    TextBlock block{.FontSize = size};
    const bool wraps = format.Wrap && width > 0;
    // The bound includes text.size(), so a text that ends in a newline gets a last empty line:
    // "a\n" makes two.
    for (size_t start = 0; start <= text.size();) {
        const std::string_view rest = text.substr(start, text.find('\n', start) - start);
        // Metrics work in ems, so the width is divided by the font size: 480 units at size 48 are
        // 10 ems, or 20 estimated characters.
        const std::string_view line = wraps ? firstLine(metrics, rest, (width + kSlack) / size) : rest;
        block.Lines.push_back({line, metrics.LineWidth(line) * size});
        block.Size.x = std::max(block.Size.x, block.Lines.back().Width);
        // The extra one skips the newline or the blank at which the line broke.
        start += line.size() + 1;
    }
    block.Size.y = float(block.Lines.size()) * format.LineHeight * size;
    return block;
}

/// The factor by which the block must shrink to fit as it is broken now.
float fit(const TextBlock& block, Vec2 box) {
    // Stays exactly 1 when nothing overflows, which LayOut tests for. A block 200 wide in a box of
    // 100 gives 0.5.
    float factor = 1;
    for (int axis : {0, 1}) {
        if (box[axis] > 0 && block.Size[axis] > box[axis] + kSlack) {
            factor = std::min(factor, box[axis] / block.Size[axis]);
        }
    }
    return factor;
}

}  // namespace

const TextMetrics& TextMetrics::Current(Font font) {
    static const EstimatedMetrics estimate;
    if (installed(font)) return *installed(font);
    return estimate;
}

// May destroy the metrics installed before, so a reference from Current must not be kept across
// this call.
void TextMetrics::Use(Font font, std::shared_ptr<const TextMetrics> metrics) {
    installed(font) = std::move(metrics);
}

TextBlock TextMetrics::LayOut(std::string_view text, const TextFormat& format, Vec2 box) const {
    if (text.empty() || format.Size <= 0) return {.FontSize = format.Size};
    TextBlock block = setAt(*this, text, format, format.Size, box.x);
    // Each round makes the size smaller, by at least a thousandth, until the clamp to MinSize ends
    // the loop. Wrapped text goes from 48 to 45.6 to 43.32.
    while (format.MinSize > 0 && block.FontSize > format.MinSize) {
        const float factor = fit(block, box);
        if (factor == 1) break;
        // Smaller wrapped text breaks elsewhere, so it may fit well before the whole factor is applied.
        const float step = format.Wrap ? kShrinkStep : std::min(factor, 0.999f);
        block = setAt(*this, text, format, std::max(format.MinSize, block.FontSize * step), box.x);
    }
    return block;
}
