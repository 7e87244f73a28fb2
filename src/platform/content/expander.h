#pragma once

#include <map>
#include <set>

#include "platform/node.h"

/// Turns content as it is written into content as it is built: each `use` is replaced by that file with the overrides
/// laid over it, and short forms are spelled out. Maps merge member by member, children by name, and all else is
/// replaced.
class Expander {
public:
    /// `reference` is the text that names the file; errors are reported at it.
    const Node& ObjectFile(const Node& reference);
    Node AssetFile(const Node& reference);
    Node Asset(const Node& written);

private:
    class Entering;

    Node object(const Node& written);
    void layOver(Node& base, const Node& written);
    void layOverChild(Node& parent, const Node& written, size_t inheritedCount);

    std::map<std::string, Node> _objects;
    std::set<std::string> _underWay;
};
