#pragma once

#include <unordered_map>
#include <vector>

/// The members of a system, in the order they joined. Members may join and leave during a visit; those that join
/// are seen by the next one. A member must leave before it is freed, as components do in OnDisable.
template <class T>
class Roster {
public:
    void Add(T* member) {
        if (_places.emplace(member, _members.size()).second) _members.push_back(member);
    }

    void Remove(T* member) {
        const auto place = _places.find(member);
        if (place == _places.end()) return;
        _members[place->second] = nullptr;
        _places.erase(place);
        closeGaps();
    }

    size_t Size() const { return _places.size(); }

    template <class Visit>
    void ForEach(Visit&& visit) {
        const Visiting visiting(*this);
        for (size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]) visit(*member);
        }
    }

private:
    struct Visiting {
        explicit Visiting(Roster& roster) : Visited(roster) { ++Visited._visits; }
        ~Visiting() {
            --Visited._visits;
            Visited.closeGaps();
        }
        Roster& Visited;
    };

    void closeGaps() {
        if (_visits > 0 || _members.size() < 2 * _places.size() + 16) return;
        std::erase(_members, nullptr);
        for (size_t i = 0; i < _members.size(); ++i) _places[_members[i]] = i;
    }

    std::vector<T*> _members;
    std::unordered_map<T*, size_t> _places;
    int _visits = 0;
};
