/*
 * Turns JSON text into a Node tree and a Node tree back into JSON. On the way in, nlohmann's SAX
 * parser calls JsonReader, which passes each event on to a NodeBuilder; a syntax error goes
 * through explain, which words it with its place, and leaves as an exception from
 * NodeBuilder::Fail. On the way out, write and writeItems call each other down the tree and append
 * to one string.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/content/node_builder.h"

namespace {

using Json = nlohmann::json;

/// Line and column, both from 1, of the byte at `position`.
std::string placeOf(std::string_view text, size_t position) {
    const std::string_view before = text.substr(0, std::min(position, text.size()));
    const size_t lineStart = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    // Counts bytes, not characters. For "ab\ncd" and position 4, `before` is "ab\nc" and the line
    // break is at 2, so the column is 4 - 3 + 1 = 2.
    const size_t column = before.size() - (lineStart == before.npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}", line, column);
}

/// Where the innermost { or [ that the text leaves open stands, or the quote that it leaves open.
std::string neverClosed(std::string_view text) {
    std::vector<size_t> open;
    std::optional<size_t> quote;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            // Steps over the escaped character, so that \" does not end the text.
            if (c == '\\') ++i;
            if (c == '"') quote.reset();
        } else if (c == '"') {
            quote = i;
        } else if (c == '{' || c == '[') {
            open.push_back(i);
        } else if ((c == '}' || c == ']') && !open.empty()) {
            // The kinds of bracket need no comparing: the parser refuses a mismatched one before
            // it can run into the end of the text, which is when this function is called.
            open.pop_back();
        }
    }
    if (quote) return fmt::format("the quote at {} is never closed", placeOf(text, *quote));
    if (open.empty()) return "the file ends before its data does";
    return fmt::format("the {} at {} is never closed", text[open.back()], placeOf(text, open.back()));
}

/// The parser's complaint about the byte at `position`, as someone who edits a level would put it.
std::string explain(std::string_view text, size_t position, const std::string& token, const Json::exception& error) {
    constexpr int kNumberOverflow = 406;
    const std::string_view what = error.what();
    // The cases below hang on the wording of the library's messages. A message that matches none
    // of them gets the general reason.
    const auto says = [&](std::string_view words) { return what.find(words) != what.npos; };
    // Must return before the tests below, because "unexpected end of input" also contains
    // "expected end of input", which means the opposite there.
    if (says("unexpected end of input") || says("missing closing quote")) {
        return text.find_first_not_of(" \t\r\n") == text.npos ? "the file is empty" : neverClosed(text);
    }
    // Later matches overwrite earlier ones, so the order of these tests decides which reason a
    // message with several of the phrases gets.
    std::string reason = "this cannot stand here";
    if (error.id == kNumberOverflow) reason = "the number " + token + " is not finite";
    if (says("after backslash")) reason = "a backslash in a text begins no escape that it knows: write \\\\ for one";
    if (says("\\u") || says("surrogate")) reason = "a \\u in a text names no character";
    if (says("control character")) reason = "a text holds a tab, a line break or another control character";
    if (says("UTF-8")) reason = "a text is not UTF-8";
    if (says("invalid number")) reason = "this is not a number";
    if (says("invalid literal"))
        reason = "this is no value: a text needs double quotes, and true, false and null small letters";
    if (says("expected end of input")) reason = "the file goes on past the end of its data";
    if (says("object key")) reason = "a key must be a text in double quotes";
    if (says("object separator")) reason = "a key needs a : after it";
    // The parser counts the bytes that it has read: a number to its end, anything else to the byte it refused.
    const size_t start = error.id == kNumberOverflow ? position - std::min(position, token.size()) : position - 1;
    // A number of 5 characters that ends at position 9 is reported at byte 4. At position 0 the
    // subtraction of 1 wraps around to a huge value, and the min brings it back to 0.
    return fmt::format("{}, at {}", reason, placeOf(text, std::min(start, position)));
}

// Each callback returns true to keep the parser going; the only way to stop early is an exception.
// The builder and the text are borrowed and must outlive the reader.
class JsonReader : public Json::json_sax_t {
public:
    JsonReader(NodeBuilder& builder, std::string_view text) : _builder(builder), _text(text) {}

    bool null() override { return value({}); }
    bool boolean(bool flag) override { return value(flag); }
    // Numbers are held as double, so whole numbers beyond 2^53 may be rounded: 9007199254740993
    // becomes 9007199254740992.
    bool number_integer(int64_t number) override { return value(static_cast<double>(number)); }
    bool number_unsigned(uint64_t number) override { return value(static_cast<double>(number)); }
    bool number_float(double number, const std::string&) override { return value(number); }
    bool string(std::string& text) override { return value(std::move(text)); }
    // JSON text has no binary values, but the interface demands the method.
    bool binary(Json::binary_t&) override { return value({}); }
    bool start_object(size_t) override { return open(Node::Map()); }
    bool end_object() override { return close(); }
    bool start_array(size_t) override { return open(Node::List()); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override {
        _builder.Key(std::move(name));
        return true;
    }

    bool parse_error(size_t position, const std::string& token, const Json::exception& error) override {
        // Fail does not return, so no result is needed here.
        _builder.Fail(explain(_text, position, token, error));
    }

private:
    bool value(Node node) {
        _builder.Value(std::move(node));
        return true;
    }
    bool open(Node container) {
        _builder.Open(std::move(container));
        return true;
    }
    bool close() {
        _builder.Close();
        return true;
    }

    NodeBuilder& _builder;
    std::string_view _text;
};

std::string jsonString(const std::string& text) {
    // Writes on one line and leaves non-ASCII characters as they are. Bytes that are not UTF-8
    // become the replacement character, where the default handler would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string numberText(const Node& node) {
    try {
        // AsDouble throws for infinity and NaN, which JSON cannot spell; they are written as null.
        return fmt::format("{}", node.AsDouble() + 0.0);  // The sum turns -0 into 0.
    } catch (const ContentError&) {
        return "null";
    }
}

void write(const Node& node, std::string& out);

void writeItems(const std::vector<Node>& items, bool withKeys, std::string& out) {
    out += withKeys ? '{' : '[';
    for (const Node& item : items) {
        // Comparing addresses tells the first item, which gets no comma before it.
        if (&item != items.data()) out += ',';
        if (withKeys) out += jsonString(item.Key()) + ':';
        write(item, out);
    }
    out += withKeys ? '}' : ']';
}

void write(const Node& node, std::string& out) {
    if (node.IsList()) return writeItems(node.AsList(), false, out);
    if (node.IsMap()) return writeItems(node.AsMap(), true, out);
    if (node.IsNull()) out += "null";
    if (node.IsBool()) out += node.AsBool() ? "true" : "false";
    if (node.IsNumber()) out += numberText(node);
    if (node.IsText()) out += jsonString(node.AsText());
}

}  // namespace

Node ParseJson(std::string_view text, std::string_view source) {
    NodeBuilder builder(source);
    // The parser takes a NUL byte for the end of the text, and would read only what comes before it.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        builder.Fail(fmt::format("the text holds a NUL byte, at {}", placeOf(text, nul)));
    }
    JsonReader reader(builder, text);
    // The returned flag can be ignored: the callbacks return true or throw, so coming back from
    // here means that the whole text was read.
    Json::sax_parse(text, &reader);
    return builder.Take();
}

// Members are written in their stored order, without spaces. Library uses the result as a key for
// inline assets, so the same fields in another order make another key.
std::string ToJson(const Node& node) {
    std::string text;
    write(node, text);
    return text;
}
