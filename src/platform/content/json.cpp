#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/content/node_builder.h"

namespace {

using Json = nlohmann::json;

class JsonReader : public Json::json_sax_t {
public:
    explicit JsonReader(NodeBuilder& builder) : _builder(builder) {}

    bool null() override { return value({}); }
    bool boolean(bool flag) override { return value(flag); }
    bool number_integer(int64_t number) override { return value(static_cast<double>(number)); }
    bool number_unsigned(uint64_t number) override { return value(static_cast<double>(number)); }
    bool number_float(double number, const std::string&) override { return value(number); }
    bool string(std::string& text) override { return value(std::move(text)); }
    bool binary(Json::binary_t&) override { return value({}); }
    bool start_object(size_t) override { return open(Node::Map()); }
    bool end_object() override { return close(); }
    bool start_array(size_t) override { return open(Node::List()); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override {
        _builder.Key(std::move(name));
        return true;
    }

    bool parse_error(size_t position, const std::string&, const Json::exception& error) override {
        constexpr int kNumberOverflow = 406;
        const char* problem = error.id == kNumberOverflow ? "the number is not finite" : "not valid JSON";
        _builder.Fail(fmt::format("{} at byte {}", problem, position));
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
};

std::string jsonString(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string numberText(const Node& node) {
    try {
        return fmt::format("{}", node.AsDouble() + 0.0);  // The sum turns -0 into 0.
    } catch (const ContentError&) {
        return "null";
    }
}

void write(const Node& node, std::string& out);

void writeItems(const std::vector<Node>& items, bool withKeys, std::string& out) {
    out += withKeys ? '{' : '[';
    for (const Node& item : items) {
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
        builder.Fail(fmt::format("not valid JSON at byte {}", nul));
    }
    JsonReader reader(builder);
    Json::sax_parse(text, &reader);
    return builder.Take();
}

std::string ToJson(const Node& node) {
    std::string text;
    write(node, text);
    return text;
}
