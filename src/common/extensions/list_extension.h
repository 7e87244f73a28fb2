/*
 * Picks, swaps, shuffles and converts the items of vectors. The functions that return an element
 * call RequireItems before they touch the list, so an empty one throws instead of being indexed.
 * Random picks and the shuffle draw their numbers from chance.
 */
#pragma once

#include <queue>
#include <stack>
#include <stdexcept>
#include <vector>

#include "platform/chance.h"

template <class T>
class IWeightedItem {
public:
    virtual T Value() const = 0;
    virtual int Weight() const = 0;

protected:
    // Protected, so an item cannot be deleted through this base and the destructor need not be
    // virtual.
    ~IWeightedItem() = default;
};

/// Those that pick an element throw std::out_of_range for an empty list.
namespace ListExtension {

template <class T>
const std::vector<T>& RequireItems(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("cannot pick an element of an empty list");
    return list;
}

template <class T>
const T& GetClamped(const std::vector<T>& list, int index) {
    // In a list of 3, index 7 gives the item at 2 and index -1 the item at 0.
    const int last = static_cast<int>(RequireItems(list).size()) - 1;
    return list[std::clamp(index, 0, last)];
}

/// 0 for an empty list.
template <class T>
int GetRandomIndex(const std::vector<T>& list) {
    // Relies on chance::Int leaving out its upper bound, since the result is used as an index.
    return chance::Int(0, static_cast<int>(list.size()));
}

template <class T>
const T& GetRandom(const std::vector<T>& list) {
    return RequireItems(list)[GetRandomIndex(list)];
}

/// The items are IWeightedItems.
template <class Item>
const Item& GetWeightedRandom(const std::vector<Item>& list) {
    int total = 0;
    for (const Item& item : RequireItems(list)) total += item.Weight();
    // With weights 1 and 3 the total is 4. A draw of 2.5 is not below 1, so 1 is taken off, and
    // the remaining 1.5 is below 3, which picks the second item. An item of weight 0 is passed
    // over here.
    double draw = total * static_cast<double>(chance::Value());
    for (const Item& item : list) {
        if (draw < item.Weight()) return item;
        draw -= item.Weight();
    }
    // Reached when no item took the draw, for example when all weights are 0.
    return list.back();
}

template <class T>
void Swap(std::vector<T>& list, int index1, int index2) {
    // Throws std::out_of_range for a bad index.
    std::swap(list.at(index1), list.at(index2));
}

/// A shuffled copy.
template <class T>
[[nodiscard]] std::vector<T> Shuffle(std::vector<T> list) {
    // Each round moves a random item of the first `count` into the last of those places, which is
    // then final. Fewer than two items need no round.
    for (int count = static_cast<int>(list.size()); count >= 2; --count) Swap(list, chance::Int(0, count), count - 1);
    return list;
}

template <class T>
std::queue<T> ToQueue(const std::vector<T>& list) {
    return std::queue<T>(std::deque<T>(list.begin(), list.end()));
}

template <class T>
std::stack<T> ToStack(const std::vector<T>& list) {
    // The last item ends up on top, so popping goes through the list backwards.
    return std::stack<T>(std::deque<T>(list.begin(), list.end()));
}

}  // namespace ListExtension
