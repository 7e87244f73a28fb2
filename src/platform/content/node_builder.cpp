#include "platform/content/node_builder.h"

#include <mutex>
#include <set>

namespace {

constexpr size_t kDeepestNesting = 96;
constexpr int kMostListsNamed = 3;

const std::string* intern(std::string_view file) {
    static std::mutex lock;
    static std::set<std::string> files;
    const std::lock_guard held(lock);
    return file.empty() ? nullptr : &*files.emplace(file).first;
}

}  // namespace

NodeBuilder::NodeBuilder(std::string_view source) : _file(intern(source)) {
    // A text of nothing but comments still tells its readers which file lacks what they expect.
    _root._file = _file;
}

void NodeBuilder::Key(std::string key) {
    _key = std::move(key);
    _hasKey = true;
}

void NodeBuilder::Value(Node value, const std::string& spelling) {
    if (!spelling.empty()) value._text = spelling;
    add(std::move(value));
}

void NodeBuilder::Open(Node container) {
    if (_open.size() == kDeepestNesting) Fail("nested too deeply");
    _open.push_back(&add(std::move(container)));
}

void NodeBuilder::Fail(std::string_view problem) const {
    Node place;
    place._file = _file;
    place._line = _line;
    place.Fail((_line > 0 ? "" : trail()) + std::string(problem));
}

std::string NodeBuilder::trail() const {
    std::string text;
    int listsNamed = 0;
    for (const Node* open : _open) {
        if (!open->IsList() || ++listsNamed > kMostListsNamed) continue;
        // The innermost list does not hold the item being read yet.
        const size_t number = open->_items.size() + (open == _open.back() ? 1 : 0);
        text += "element " + std::to_string(number) + ": ";
    }
    return _hasKey ? text + _key + ": " : text;
}

Node& NodeBuilder::add(Node value) {
    if (ExpectsKey()) Fail("a key must be a plain text");
    value._file = _file;
    value._line = _line;
    if (_open.empty()) return _root = std::move(value);
    Node& parent = *_open.back();
    // Cut short in lists: a long key over many items would multiply the memory that a hostile text can claim.
    value._key = parent.IsMap() ? std::move(_key) : parent._key.substr(0, 64);
    _hasKey = false;
    return parent._items.emplace_back(std::move(value));
}
