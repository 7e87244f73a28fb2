#include <yaml-cpp/emitterstyle.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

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
                         YAML::EmitterStyle::value) override {
        at(mark).Open(Node::List());
    }
    void OnSequenceEnd() override { _builder.Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        at(mark).Open(Node::Map());
    }
    void OnMapEnd() override { _builder.Close(); }

private:
    // A member is reported at the line of its key, also when its value starts below.
    NodeBuilder& at(const YAML::Mark& mark) {
        if (!std::exchange(_followsKey, _builder.ExpectsKey())) _builder.SetLine(mark.line + 1);
        return _builder;
    }

    NodeBuilder& _builder;
    bool _followsKey = false;
};

}  // namespace

Node ParseYaml(const std::string& text, std::string_view source) {
    NodeBuilder builder(source);
    YamlReader reader(builder);
    std::istringstream stream(text);
    try {
        YAML::Parser(stream).HandleNextDocument(reader);
    } catch (const YAML::Exception& error) {
        builder.SetLine(error.mark.line + 1);
        builder.Fail(error.msg);
    }
    return builder.Take();
}
