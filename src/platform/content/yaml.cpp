#include <yaml-cpp/emitterstyle.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/content/node_builder.h"

namespace {

/// YAML's spellings of infinity and of not-a-number. A number field refuses them, as it refuses 1e309.
std::optional<double> notFinite(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    for (const std::string_view spelling : {".inf", ".Inf", ".INF"}) {
        if (text == spelling) return isNegative ? -HUGE_VAL : HUGE_VAL;
    }
    for (const std::string_view spelling : {".nan", ".NaN", ".NAN"}) {
        if (text == spelling) return std::numeric_limits<double>::quiet_NaN();
    }
    return std::nullopt;
}

/// A number beyond a double's range becomes infinite, so that whoever reads it as a number refuses it with its line;
/// one too close to 0 becomes 0, as it would in a JSON text.
double beyondRange(const std::string& text) {
    long double wide = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, wide);
    if (error == std::errc() && std::abs(wide) < 1) return static_cast<double>(wide);
    return text.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
}

Node typedScalar(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    if (const std::optional<double> special = notFinite(text)) return *special;
    double number = 0;
    const char* end = text.data() + text.size();
    const bool endsInDigit = !text.empty() && std::isdigit(static_cast<unsigned char>(text.back()));
    if (!endsInDigit) return text;
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    if (rest != end) return text;
    return error == std::errc::result_out_of_range ? beyondRange(text) : number;
}

constexpr std::string_view kNotAKey = "a key must be a word or a text, not a list or a map";
constexpr std::string_view kDirective = "a line that begins with % is a directive, which content does not use";
constexpr std::string_view kTag = "a ! begins a tag, which content does not use: put such a text in quotes";
constexpr std::string_view kAnchor = "a & begins an anchor, which content does not use: put such a text in quotes";
constexpr std::string_view kAlias = "a * begins an alias, which content does not read: share with `use`, or quote it";

/// What each of the parser's complaints means to someone who edits content. Matched by the start of its message.
constexpr std::pair<const char*, std::string_view> kReasons[] = {
    {YAML::ErrorMsg::YAML_DIRECTIVE_ARGS, kDirective},
    {YAML::ErrorMsg::YAML_VERSION, kDirective},
    {YAML::ErrorMsg::YAML_MAJOR_VERSION, kDirective},
    {YAML::ErrorMsg::REPEATED_YAML_DIRECTIVE, kDirective},
    {YAML::ErrorMsg::TAG_DIRECTIVE_ARGS, kDirective},
    {YAML::ErrorMsg::REPEATED_TAG_DIRECTIVE, kDirective},
    {YAML::ErrorMsg::CHAR_IN_TAG_HANDLE, kTag},
    {YAML::ErrorMsg::TAG_WITH_NO_SUFFIX, kTag},
    {YAML::ErrorMsg::END_OF_VERBATIM_TAG, kTag},
    {YAML::ErrorMsg::MULTIPLE_TAGS, kTag},
    {YAML::ErrorMsg::INVALID_TAG, kTag},
    {YAML::ErrorMsg::END_OF_MAP, "this line does not line up with the keys above it"},
    {YAML::ErrorMsg::END_OF_MAP_FLOW, "a { is never closed"},
    {YAML::ErrorMsg::END_OF_SEQ, "this line does not line up with the list items above it"},
    {YAML::ErrorMsg::END_OF_SEQ_FLOW, "a [ is never closed"},
    {YAML::ErrorMsg::MULTIPLE_ANCHORS, kAnchor},
    {YAML::ErrorMsg::ANCHOR_NOT_FOUND, kAnchor},
    {YAML::ErrorMsg::CHAR_IN_ANCHOR, kAnchor},
    {YAML::ErrorMsg::INVALID_ANCHOR, kAnchor},
    {YAML::ErrorMsg::MULTIPLE_ALIASES, kAlias},
    {YAML::ErrorMsg::ALIAS_CONTENT, kAlias},
    {YAML::ErrorMsg::ALIAS_NOT_FOUND, kAlias},
    {YAML::ErrorMsg::CHAR_IN_ALIAS, kAlias},
    {YAML::ErrorMsg::AMBIGUOUS_ANCHOR, kAlias},
    {YAML::ErrorMsg::UNKNOWN_ANCHOR, kAlias},
    {YAML::ErrorMsg::INVALID_ALIAS, kAlias},
    {YAML::ErrorMsg::INVALID_HEX, "a \\x, \\u or \\U in a text in double quotes needs hexadecimal digits after it"},
    {YAML::ErrorMsg::INVALID_UNICODE, "a \\u or \\U in a text in double quotes names no character"},
    {YAML::ErrorMsg::INVALID_ESCAPE,
     "a backslash in a text in double quotes begins no escape that it knows: write \\\\, or use single quotes"},
    {YAML::ErrorMsg::UNKNOWN_TOKEN, "a text that begins with @ or ` needs quotes"},
    {YAML::ErrorMsg::DOC_IN_SCALAR, "a line of a quoted text begins with --- or ..., which end a document"},
    {YAML::ErrorMsg::EOF_IN_SCALAR, "the quote that begins here is never closed"},
    {YAML::ErrorMsg::CHAR_IN_SCALAR, "this text holds a character that needs quotes"},
    {YAML::ErrorMsg::TAB_IN_INDENTATION, "a tab in the indentation: indent with spaces"},
    {YAML::ErrorMsg::FLOW_END, "a } or ] that closes nothing"},
    {YAML::ErrorMsg::BLOCK_ENTRY, "a list item where none can stand, as inside { } or on the line of a key"},
    {YAML::ErrorMsg::MAP_KEY, "a ? key where none can stand"},
    {YAML::ErrorMsg::MAP_VALUE,
     "a key where none can stand: is the line indented too far, or does a text with \": \" "
     "need quotes?"},
    {YAML::ErrorMsg::ZERO_INDENT_IN_BLOCK, "a block of text after | or > cannot be indented by 0"},
    {YAML::ErrorMsg::CHAR_IN_BLOCK, "after | or >, only a digit, + or - may stand on the line"},
};

/// A { or [ that is still open, and where it is.
struct Opening {
    char Bracket;
    int Line;
    size_t Position;
};

/// Whether the brackets that follow the one at `position` close it, quoted texts aside.
bool closesLater(std::string_view text, size_t position) {
    int depth = 0;
    char quote = 0;
    for (const char c : text.substr(position)) {
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return true;
        }
    }
    return false;
}

class YamlReader : public YAML::EventHandler {
public:
    explicit YamlReader(NodeBuilder& builder) : _builder(builder) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { at(mark).Value({}); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        at(mark).Fail("aliases are not read; share with `use`");
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t, const std::string& text) override {
        const bool isQuoted = tag == "!";
        if (!at(mark).ExpectsKey()) return _builder.Value(isQuoted ? Node(text) : typedScalar(text), text);
        if (_builder.IsKeyTaken(text)) _builder.Fail(text + ": given twice");
        _builder.Key(text);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value style) override {
        open(mark, style == YAML::EmitterStyle::Flow ? '[' : 0, Node::List());
    }
    void OnSequenceEnd() override { close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                    YAML::EmitterStyle::value style) override {
        open(mark, style == YAML::EmitterStyle::Flow ? '{' : 0, Node::Map());
    }
    void OnMapEnd() override { close(); }

    /// The innermost { or [ that is open, of the kind asked for where one is given.
    std::optional<Opening> OpenBracket(char kind = 0) const {
        for (auto opening = _open.rbegin(); opening != _open.rend(); ++opening) {
            if (opening->Bracket != 0 && (kind == 0 || opening->Bracket == kind)) return *opening;
        }
        return std::nullopt;
    }

private:
    void open(const YAML::Mark& mark, char bracket, Node container) {
        _open.push_back({bracket, mark.line + 1, static_cast<size_t>(std::max(mark.pos, 0))});
        if (_builder.ExpectsKey()) throw YAML::ParserException(mark, std::string(kNotAKey));
        at(mark).Open(std::move(container));
    }
    void close() {
        _builder.Close();
        _open.pop_back();
    }

    // A member is reported at the line of its key, also when its value starts below.
    NodeBuilder& at(const YAML::Mark& mark) {
        if (!std::exchange(_followsKey, _builder.ExpectsKey())) _builder.SetLine(mark.line + 1);
        return _builder;
    }

    NodeBuilder& _builder;
    bool _followsKey = false;
    std::vector<Opening> _open;
};

/// Notes where a second document would begin, and reads nothing of it.
class SecondDocument : public YAML::EventHandler {
public:
    void OnDocumentStart(const YAML::Mark& mark) override { Line = mark.line + 1; }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
    void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnMapEnd() override {}

    int Line = 0;
};

int lastLineOf(std::string_view text) {
    const size_t end = text.find_last_not_of(" \t\r\n");
    return end == text.npos ? 1 : static_cast<int>(std::count(text.begin(), text.begin() + end, '\n')) + 1;
}

/// The parser's complaint, at `line`, as someone who edits content would put it.
std::string explain(const std::string& problem, int line, std::string_view text, const YamlReader& reader) {
    const bool isMapOpen = problem == YAML::ErrorMsg::END_OF_MAP_FLOW;
    const bool isListOpen = problem == YAML::ErrorMsg::END_OF_SEQ_FLOW;
    const std::optional<Opening> open = reader.OpenBracket(isMapOpen ? '{' : isListOpen ? '[' : 0);
    // A collection as a key is also what the parser makes of a [ that the text never closes.
    const bool isKeyUnclosed = problem == kNotAKey && open && !closesLater(text, open->Position);
    // A last line without its line break, where the parser finds something left unfinished, is a file cut short. Other
    // complaints there are about what the line says, as they would be with its line break.
    const bool isUnfinished = open || problem == kNotAKey || problem == YAML::ErrorMsg::END_OF_MAP ||
                              problem == YAML::ErrorMsg::END_OF_SEQ || problem == YAML::ErrorMsg::EOF_IN_SCALAR;
    if (isUnfinished && !text.empty() && text.back() != '\n' && line >= lastLineOf(text)) {
        return "the file ends in the middle of a line" +
               (open ? fmt::format(", with the {} of line {} still open", open->Bracket, open->Line) : "");
    }
    if (open && (isMapOpen || isListOpen || isKeyUnclosed)) {
        return fmt::format("the {} opened on line {} is never closed", open->Bracket, open->Line);
    }
    for (const auto& [message, reason] : kReasons) {
        if (problem.starts_with(message)) return std::string(reason);
    }
    return problem;
}

}  // namespace

Node ParseYaml(const std::string& text, std::string_view source) {
    NodeBuilder builder(source);
    YamlReader reader(builder);
    std::istringstream stream(text);
    YAML::Parser parser(stream);
    SecondDocument rest;
    try {
        parser.HandleNextDocument(reader);
        // The parser would leave it unread without a word, as it would a line that lines up with nothing above it.
        if (parser.HandleNextDocument(rest)) {
            builder.SetLine(rest.Line);
            builder.Fail("the file goes on past its one map or list: does this line line up with those above it?");
        }
    } catch (const YAML::Exception& error) {
        const int line = error.mark.line + 1;
        builder.SetLine(line);
        builder.Fail(explain(error.msg, line, text, reader));
    }
    return builder.Take();
}
