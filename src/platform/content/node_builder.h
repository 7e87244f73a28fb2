#pragma once

#include "platform/node.h"

/// Puts a Node tree together from a parser's events.
class NodeBuilder {
public:
    explicit NodeBuilder(std::string_view source);

    void SetLine(int line) { _line = line; }
    bool ExpectsKey() const { return !_open.empty() && _open.back()->IsMap() && !_hasKey; }
    bool IsKeyTaken(std::string_view key) const { return _open.back()->Find(key) != nullptr; }

    void Key(std::string key);
    /// `spelling` is how a number or boolean was written, where it may also be read as text.
    void Value(Node value, const std::string& spelling = {});
    void Open(Node container);
    void Close() { _open.pop_back(); }

    Node Take() { return std::move(_root); }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Node& add(Node value);
    /// Where the parser stands in a text without line numbers: "element 2: X: ".
    std::string trail() const;

    const std::string* _file;
    int _line = 0;
    std::string _key;
    bool _hasKey = false;
    std::vector<Node*> _open;
    Node _root;
};
