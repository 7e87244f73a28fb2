#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Data that is not what its reader needs. The message gives file, line and field as far as they are known.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where content wrote something, kept for error messages once its Node is gone.
struct ContentPlace {
    const std::string* File = nullptr;
    int Line = 0;

    /// "file:line: ", "file: " or nothing, to go before a problem.
    std::string Prefix() const;
};

/// A tree of plain values, read from YAML or JSON or about to be written. The As functions throw ContentError.
class Node {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };

    Node() = default;
    Node(bool value) : _kind(Kind::Bool), _number(value) {}
    Node(double value) : _kind(Kind::Number), _number(value) {}
    Node(int value) : Node(static_cast<double>(value)) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Node(float value);
    Node(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
    Node(const char* value) : Node(std::string(value)) {}
    static Node List() { return Node(Kind::List); }
    static Node Map() { return Node(Kind::Map); }

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const;
    int AsInt() const;
    /// A whole number from `lowest` to `highest`.
    double AsWhole(double lowest, double highest) const;
    /// A bare YAML number or boolean also reads as the text it was written as.
    const std::string& AsText() const;
    const std::vector<Node>& AsList() const;
    /// The members in their written order, each with its Key.
    const std::vector<Node>& AsMap() const;

    /// The name under which this value, or the list it is in, stands in a map.
    const std::string& Key() const { return _key; }
    /// Null unless this is a map with that member.
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);
    const Node& At(std::string_view key) const;

    Node& Set(std::string key, Node value);
    void Remove(std::string_view key);
    Node& Append(Node value);
    /// The items of a list or the members of a map, for changing them in place.
    std::vector<Node>& Items() { return _items; }

    ContentPlace Place() const { return {_file, _line}; }
    /// Gives this node the file, line and field of `source`, for error messages.
    Node& PlaceAt(const Node& source);
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class NodeBuilder;
    explicit Node(Kind kind) : _kind(kind) {}

    Kind _kind = Kind::Null;
    int _line = 0;
    const std::string* _file = nullptr;
    double _number = 0;
    std::string _text;
    std::string _key;
    std::vector<Node> _items;
};

/// `source` names the text in error messages. Both refuse absurd nesting.
Node ParseYaml(const std::string& text, std::string_view source);
Node ParseJson(std::string_view text, std::string_view source = {});

/// Without indentation. Bytes that are not UTF-8 are replaced, and numbers that are not finite become null.
std::string ToJson(const Node& node);
