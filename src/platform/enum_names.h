#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EnumTable {
public:
    struct Entry {
        std::string Name;
        int Value;
    };

    template <class E>
    EnumTable(std::string_view names, std::initializer_list<E> values) {
        for (E value : values) addNext(names, static_cast<int>(value));
    }

    /// In ascending order of value.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// A value without a name reads as its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    void addNext(std::string_view& names, int value);

    std::vector<Entry> _entries;
};

/// Names an enumeration's values for content, logs and save keys. Write it after the enumeration (after the class,
/// for a nested one), in the same namespace: ENUM_NAMES(Suit, Hearts, Spades)
#define ENUM_NAMES(Enum, ...)                                      \
    inline const EnumTable& EnumTableOf(Enum) {                    \
        using enum Enum;                                           \
        static const EnumTable table(#__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                              \
    }

template <class E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In ascending order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.Value));
    return values;
}
