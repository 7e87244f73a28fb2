/*
 * Takes a script line apart from left to right. The constructor cuts off the comment and leading
 * blanks; after that the readers take their piece from the front of one shared remainder and skip
 * the blanks behind it, so the remainder is either empty or starts with a non-blank. Choices and
 * numbers are read as words first, so they may stand in quotes as well. The remainder is a view,
 * so the text passed in must outlive the object.
 */
#include "driver/arguments.h"

#include <fmt/ranges.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e7;

[[noreturn]] void failExpecting(std::string_view what, std::string_view found) {
    if (found.empty()) throw std::runtime_error(fmt::format("expected {}", what));
    throw std::runtime_error(fmt::format("expected {}, not '{}'", what, found));
}

/// The index of the quote that closes the one at `opening`, or the text's length.
size_t closingQuote(std::string_view text, size_t opening) {
    size_t at = opening + 1;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    // Stepping over an escape can jump past the end: for a quote, an a and a backslash, `at` goes
    // 1, 2, 4 and is cut back to the length, 3.
    return std::min(at, text.size());
}

std::string_view withoutComment(std::string_view line) {
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '#') return line.substr(0, at);
        if (line[at] == '"') at = closingQuote(line, at);
    }
    return line;
}

std::string unescaped(std::string_view quoted) {
    std::string text;
    for (size_t at = 0; at < quoted.size(); ++at) {
        const bool isEscape = quoted[at] == '\\';
        // In range because closingQuote steps over a backslash together with the character after
        // it, so the quoted part cannot end in a lone one.
        if (isEscape) ++at;
        text += isEscape && quoted[at] == 'n' ? '\n' : quoted[at];
    }
    return text;
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(withoutComment(line)) {
    skip(0);
}

std::string Arguments::Word(std::string_view what) {
    if (IsEmpty()) failExpecting(what, {});
    const std::string_view text = _rest;
    if (text.front() != '"') {
        const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
        skip(word.size());
        return std::string(word);
    }
    const size_t closing = closingQuote(text, 0);
    if (closing == text.size()) failExpecting("a closing quote", {});
    skip(closing + 1);
    return unescaped(text.substr(1, closing - 1));
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices) {
    const std::string what = fmt::to_string(fmt::join(choices, "|"));
    std::string word = Word(what);
    if (std::ranges::find(choices, word) == choices.end()) failExpecting(what, word);
    return word;
}

double Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    const char* end = word.data() + word.size();
    double number = 0;
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over.
    const auto read = std::from_chars(word.data() + word.starts_with('+'), end, number);
    // Written as a negated comparison so that NaN, which from_chars can read, is refused too. The
    // bound also keeps the cast in Count within an int.
    if (read.ec != std::errc() || read.ptr != end || !(std::abs(number) <= kLargestNumber)) failExpecting(what, word);
    return number;
}

double Arguments::Seconds() {
    const double seconds = Number("SECONDS");
    if (seconds < 0) failExpecting("SECONDS", fmt::to_string(seconds));
    return seconds;
}

int Arguments::Count(std::string_view what) {
    const double count = Number(what);
    if (count < 0 || count != std::floor(count)) failExpecting(what, fmt::to_string(count));
    return static_cast<int>(count);
}

std::string Arguments::Rest(std::string_view what) {
    if (IsEmpty()) failExpecting(what, {});
    return std::string(std::exchange(_rest, {}));
}

void Arguments::End() const {
    if (!IsEmpty()) failExpecting("the end of the line", _rest);
}

void Arguments::skip(size_t count) {
    // With only blanks left the search gives npos, which the minimum turns into the whole length.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks, count), _rest.size()));
}
