#pragma once

#include "common/extensions/list_extension.h"

/// A list with a cursor that wraps from the last item to the first. Reading an empty one throws.
template <class T>
class CircularList {
public:
    void Add(T item) { _list.push_back(std::move(item)); }

    bool Remove(const T& item) {
        const auto found = std::ranges::find(_list, item);
        if (found == _list.end()) return false;
        _list.erase(found);
        return true;
    }

    const T& GetCurrentItem() {
        if (_currentIndex < 0 || _currentIndex >= std::ssize(_list)) _currentIndex = 0;
        return ListExtension::RequireItems(_list)[_currentIndex];
    }

    const T& Next() {
        ++_currentIndex;
        return GetCurrentItem();
    }

    /// Stays on the first item.
    const T& Previous() {
        --_currentIndex;
        return GetCurrentItem();
    }

private:
    std::vector<T> _list;
    int _currentIndex = -1;
};
