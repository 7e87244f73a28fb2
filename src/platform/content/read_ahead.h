#pragma once

#include <set>

#include "platform/node.h"

/// Parses a content file and all the files that it leads to, a few at a time, so that building it later is quick.
class ReadAhead {
public:
    explicit ReadAhead(std::string name) : _names{std::move(name)} {}

    /// Does a few milliseconds' work. It goes by amount, not by the clock, so that every run takes the same frames.
    void Step();
    bool IsDone() const { return _next == _names.size(); }
    /// From 0 to 1. It falls back when more files are found.
    float Progress() const { return static_cast<float>(_next) / static_cast<float>(_names.size()); }

private:
    int read(std::string name);
    int followReferences(const Node& node);

    std::vector<std::string> _names;
    size_t _next = 0;
    std::set<std::string> _seen;
};
