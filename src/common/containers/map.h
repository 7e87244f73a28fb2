/*
 * Stores each added pair in two hash tables, one for each direction, so a lookup by key or by
 * value takes constant time on average. Both factories fill the map through Add. Count and
 * iteration go by the forward table.
 */
#pragma once

#include <optional>
#include <unordered_map>

/// A dictionary that can be read in both directions.
template <class TKey, class TValue>
class Map {
public:
    using Forward = std::unordered_map<TKey, TValue>;
    using Reverse = std::unordered_map<TValue, TKey>;

    Map() = default;
    // Reserves buckets in both tables; the map still starts empty.
    explicit Map(size_t capacity) : _forward(capacity), _reverse(capacity) {}

    static Map FromForward(const Forward& forward) {
        Map map(forward.size());
        for (const auto& [key, value] : forward) map.Add(key, value);
        return map;
    }

    // If several values in the source share a key, the forward table keeps the one visited last,
    // and the order of an unordered_map is unspecified.
    static Map FromReverse(const Reverse& reverse) {
        Map map(reverse.size());
        for (const auto& [value, key] : reverse) map.Add(key, value);
        return map;
    }

    void Add(const TKey& key, const TValue& value) {
        _forward.insert_or_assign(key, value);
        _reverse.insert_or_assign(value, key);
    }

    // Returns a copy, which a later Add cannot change, whereas the reference from ValueOf shows a
    // value assigned to that key afterwards.
    std::optional<TValue> TryGetValue(const TKey& key) const { return find(_forward, key); }
    std::optional<TKey> TryGetKey(const TValue& value) const { return find(_reverse, value); }
    /// These throw std::out_of_range for a missing entry.
    const TValue& ValueOf(const TKey& key) const { return _forward.at(key); }
    const TKey& KeyOf(const TValue& value) const { return _reverse.at(value); }

    int Count() const { return static_cast<int>(_forward.size()); }
    auto begin() const { return _forward.begin(); }
    auto end() const { return _forward.end(); }

private:
    // Serves both directions, with the key and value types trading places.
    template <class From, class To>
    static std::optional<To> find(const std::unordered_map<From, To>& entries, const From& from) {
        const auto found = entries.find(from);
        return found != entries.end() ? std::optional(found->second) : std::nullopt;
    }

    Forward _forward;
    Reverse _reverse;
};
