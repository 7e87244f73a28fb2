#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/fields.h"

/// Values by key that outlast the app, each kept as JSON. Reads come from memory. A write is committed when the call
/// returns; one that fails is logged, told to the player once, and tried again until it succeeds.
class Store {
public:
    using Values = std::map<std::string, Node, std::less<>>;

    /// More than play can reach, and with room to count on without overflow.
    static constexpr int kHighestNumber = 1'000'000'000;

    /// A file that cannot be read is set aside under another name, and the store starts empty. So is a value that
    /// cannot be read, under another key. Either way the player is told.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    template <class T>
    void Save(std::string_view key, const T& value) {
        put(key, ToNode(value));
    }
    void Save(std::string_view key, const char* text) { put(key, text); }

    /// A value of the wrong shape reads as the fallback, with a warning.
    template <class T>
    T Load(std::string_view key, T fallback = T()) const {
        try {
            if (const Node* value = Find(key)) return FromNode<T>(*value);
        } catch (const ContentError& error) {
            warnOfShape(key, error);
        }
        return fallback;
    }

    /// A number outside the range reads as the nearer end of it, with a warning.
    template <class Number>
    Number LoadWithin(std::string_view key, Number fallback, Number lowest = 0, Number highest = kHighestNumber) const {
        const Number saved = Load(key, fallback), used = std::clamp(saved, lowest, highest);
        if (used != saved) warnOfRange(key, saved, used);
        return used;
    }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Null when absent; good until the next write.
    const Node* Find(std::string_view key) const;
    const Values& All() const { return _values; }

    void Delete(std::string_view key);
    void DeleteAll();

private:
    class File;

    void setAside(const std::string& key, const std::string& aside, std::string text);
    void put(std::string_view key, const Node& value);
    void warnOfRange(std::string_view key, double saved, double used) const;
    void warnOfShape(std::string_view key, const ContentError& error) const;

    std::unique_ptr<File> _file;
    Values _values;
    mutable std::set<std::string, std::less<>> _misshapen;
};

namespace stores {

/// Another copy of the game has the data folder. The message is a sentence for the player.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Claims the app's data folder, making it if need be, and reads both stores. A host calls it before the first scene,
/// to hear of FolderInUse; otherwise the first use of a store does it.
void Open();

Store& SaveFile();
Store& Preferences();

/// Where the sentences go that the player should see when a store is in trouble. Earlier ones are handed over at once.
void ShowNoticesWith(std::function<void(const std::string&)> show);

}  // namespace stores
