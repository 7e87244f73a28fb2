#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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

    /// A file that cannot be read, or whose tables are not the game's, is set aside under another name, and the store
    /// starts empty. So is a value that cannot be read, under another key. Either way the player is told, at each start
    /// until the player has seen it.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    template <class T>
    void Save(std::string_view key, const T& value) {
        put(key, ToNode(value));
    }
    void Save(std::string_view key, const char* text) { put(key, text); }

    /// A value that cannot be read as a T is set aside, as an unreadable value in the file is, and the key reads as
    /// the fallback. Members that a record does not know are ignored, as another version may have written them.
    template <class T>
    T Load(std::string_view key, T fallback = T()) {
        const Node* value = Find(key);
        if (!value) return fallback;
        try {
            T read{};
            Codec<T>::Read(read, *value, {.IgnoresUnknownFields = true, .RefusesForeignRecords = true});
            return read;
        } catch (const ContentError& error) {
            setAside(key, error.what());
        }
        return fallback;
    }

    /// A number outside the range reads as the nearer end of it, which takes its place in the file; what was saved is
    /// set aside first.
    template <class Number>
    Number LoadWithin(std::string_view key, Number fallback, Number lowest = 0, Number highest = kHighestNumber) {
        // Read wide, so that a whole number beyond what a Number holds comes to the nearer end too.
        const double saved = Load<double>(key, fallback);
        if (std::is_integral_v<Number> && saved != std::floor(saved)) {
            setAside(key, "expected a whole number");
            return fallback;
        }
        const double used = std::clamp(saved, double(lowest), double(highest));
        if (used != saved && !isSameAs<Number>(saved, used))
            setAside(key, "the number is out of range", ToNode(static_cast<Number>(used)));
        return static_cast<Number>(used);
    }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Null when absent; good until the next write.
    const Node* Find(std::string_view key) const;
    const Values& All() const { return _values; }

    void Delete(std::string_view key);
    void DeleteAll();

private:
    class File;

    /// Whether both are one Number: a float's end of range, once written, reads back a little beyond it as a double.
    template <class Number>
    static bool isSameAs(double saved, double used) {
        if (std::abs(saved) > double(std::numeric_limits<Number>::max())) return false;
        return static_cast<Number>(saved) == static_cast<Number>(used);
    }

    /// Moves the key's value, as the file held it, to a key of its own, "KEY.unreadable-N" with the first N that is
    /// free, where nothing reads or overwrites it. The key keeps `replacement`, or else no value, and reads as its
    /// default. Both happen in one write, together with the player's notice, so that a restart neither repeats it nor
    /// loses it.
    void setAside(std::string_view key, std::string_view problem, std::optional<Node> replacement = {});
    void put(std::string_view key, const Node& value);

    std::unique_ptr<File> _file;
    Values _values;
    /// Keys that this run has written. Their values are the game's own, not what the file held, so a reader that
    /// finds one out of its range or of another kind keeps nothing aside: it would do so again at every write.
    std::set<std::string, std::less<>> _written;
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
/// `shown` is to be called once the player has had the time to read one; until then it comes again at the next start.
void ShowNoticesWith(std::function<void(const std::string& notice, std::function<void()> shown)> show);

}  // namespace stores
