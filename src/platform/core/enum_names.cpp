/*
 * Translates enum values to names and back through one table kept sorted by value; a value without
 * a name is given as its number.
 */
#include "platform/enum_names.h"

#include <algorithm>

std::string EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(_entries, value, &Entry::Value);
    return entry != _entries.end() ? entry->Name : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::Name);
    return entry != _entries.end() ? std::optional(entry->Value) : std::nullopt;
}

void EnumTable::addNext(std::string_view& names, int value) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    // Inserting after equal values keeps aliases in the order added, so NameOf returns the first
    // of them.
    _entries.insert(std::ranges::upper_bound(_entries, value, {}, &Entry::Value), {std::string(name), value});
}
