#pragma once

#include "platform/service.h"
#include "platform/stores.h"

namespace Corvane {

/// The one key/value store of the game. Nothing is flushed later: a value is safe once Save has returned.
class SaveManager : public Service {
public:
    template <class T>
    void Save(std::string_view key, const T& value) {
        stores::SaveFile().Save(key, value);
    }

    /// `fallback` when the key is absent or holds something that is not a T.
    template <class T>
    T Load(std::string_view key, T fallback = T()) const {
        return stores::SaveFile().Load(key, std::move(fallback));
    }

    /// For counts and amounts: a wild one is brought into the range.
    template <class Number>
    Number LoadWithin(std::string_view key, Number fallback, Number lowest = 0,
                      Number highest = Store::kHighestNumber) const {
        return stores::SaveFile().LoadWithin(key, fallback, lowest, highest);
    }

    /// Clears the preference store too.
    void DeleteAll() {
        stores::Preferences().DeleteAll();
        stores::SaveFile().DeleteAll();
    }
};

}  // namespace Corvane
