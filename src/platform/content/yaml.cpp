#include <yaml-cpp/emitterstyle.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <cctype>
#include <charconv>
#include <sstream>
#include <utility>

#include "platform/content/node_builder.h"

namespace {

Node typedScalar(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    double number = 0;
    const char* end = text.data() + text.size();
    const bool endsInDigit = !text.empty() && std::isdigit(static_cast<unsigned char>(text.back()));
    if (endsInDigit && std::from_chars(text.data(), end, number).ptr == end) return number;
    return text;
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
