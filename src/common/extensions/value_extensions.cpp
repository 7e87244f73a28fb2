/*
 * Compares and rounds floats and filters or compares ASCII text. The conversions to int round
 * first and then pass through one saturating cast. Letter case is folded by arithmetic on A to Z
 * alone, so the locale has no influence.
 */
#include "common/extensions/value_extensions.h"

#include <limits>

namespace {

int saturated(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a number outside the int range is undefined, so NaN becomes 0 and 3e9 becomes
    // 2147483647. The limits are compared as doubles, which hold them exactly.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

namespace FloatExtension {

bool Approximately(float a, float b) {
    // The tolerance grows with the values: around 1000 it is about 0.001. The tiny second term
    // keeps it above 0, so that two zeros pass the strict comparison.
    const float tolerance = std::max(1e-6f * std::max(Abs(a), Abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return Abs(b - a) < tolerance;
}

float Max(std::initializer_list<float> values) {
    // std::max must not be given an empty list, hence the check.
    return std::empty(values) ? 0 : std::max(values);
}

float Min(std::initializer_list<float> values) {
    return std::empty(values) ? 0 : std::min(values);
}

int FloorToInt(float value) {
    return saturated(Floor(value));
}

int CeilToInt(float value) {
    return saturated(Ceil(value));
}

int RoundToInt(float value) {
    // 2.5 gives 2 and 3.5 gives 4.
    return saturated(Round(value));
}

}  // namespace FloatExtension

namespace StringExtension {

std::string RemoveSpecialCharacter(std::string_view text) {
    std::string kept;
    bool followsQuote = false;
    for (const char written : text) {
        const char c = lowered(written);
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
        if (isPlain && !(c == 's' && followsQuote)) kept += written;
        // Set after the test above, so the flag describes the previous character: "Player's Box-2"
        // becomes "Player Box2".
        followsQuote = c == '\'' || c == '"';
    }
    return kept;
}

std::string RemoveWhiteSpaceCharacter(std::string text) {
    // Removes blanks only; tabs and line breaks stay.
    std::erase(text, ' ');
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowered, lowered);
}

}  // namespace StringExtension
