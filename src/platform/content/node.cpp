/*
 * Gives checked access to the values of a parsed tree and lets code edit that tree. The As methods
 * either return a value of the kind asked for or throw through Fail, which puts the file, line and
 * key before the problem. Lists and maps share one vector of items, in which a map's members carry
 * their own keys.
 */
#include "platform/node.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

Node::Node(float value) : Node(static_cast<double>(value)) {
    char digits[32];
    // Goes through the shortest decimal that gives the same float, so 0.1f is stored as 0.1 and
    // not as 0.10000000149011612.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, _number);
}

bool Node::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return _number != 0;
}

double Node::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    if (!std::isfinite(_number)) Fail("the number is not finite");
    return _number;
}

float Node::AsFloat() const {
    const float value = static_cast<float>(AsDouble());
    // 1e39 is finite as a double but beyond the range of a float.
    if (!std::isfinite(value)) Fail("the number is too large");
    return value;
}

int Node::AsInt() const {
    return static_cast<int>(AsWhole(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double Node::AsWhole(double lowest, double highest) const {
    // AsDouble comes first so that other kinds and infinities are refused before `_number` is
    // used.
    if (AsDouble() != std::floor(_number)) Fail("expected a whole number");
    if (_number < lowest || _number > highest) Fail("the number is out of range");
    return _number;
}

const std::string& Node::AsText() const {
    // A number or boolean that kept its spelling can be read as text too. An empty text is
    // accepted only from a real text node.
    if (!IsText() && _text.empty()) Fail("expected a text");
    return _text;
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList()) Fail("expected a list");
    return _items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap()) Fail("expected a map");
    return _items;
}

const Node* Node::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const Node& member : _items) {
        if (member._key == key) return &member;
    }
    return nullptr;
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

const Node& Node::At(std::string_view key) const {
    if (!IsMap()) Fail("expected a map");
    const Node* member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

Node& Node::Set(std::string key, Node value) {
    // Whatever the node was before, it is a map from here on. The returned reference lasts only
    // until the items next change, as they live in a vector.
    _kind = Kind::Map;
    value._key = std::move(key);
    // Replacing in place keeps the member's position in the order.
    if (Node* member = Find(value._key)) return *member = std::move(value);
    return _items.emplace_back(std::move(value));
}

void Node::Remove(std::string_view key) {
    std::erase_if(_items, [&](const Node& member) { return member._key == key; });
}

Node& Node::Append(Node value) {
    _kind = Kind::List;
    return _items.emplace_back(std::move(value));
}

Node& Node::PlaceAt(const Node& source) {
    // The key is taken along with the place, so that Fail names the source's field for a node made
    // in code.
    _file = source._file;
    _line = source._line;
    _key = source._key;
    return *this;
}

std::string ContentPlace::Prefix() const {
    if (!File) return "";
    // A line of 0 means that it is unknown: "a.yaml:12: " against "a.yaml: ".
    return Line > 0 ? fmt::format("{}:{}: ", *File, Line) : *File + ": ";
}

void Node::Fail(std::string_view problem) const {
    std::string place = Place().Prefix();
    if (!_key.empty()) place += _key + ": ";
    throw ContentError(place + std::string(problem));
}
