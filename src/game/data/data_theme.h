#pragma once

#include <vector>

#include "platform/fields.h"

class Sky;

namespace game {

/// Which sky and scenery each stretch of levels has.
class DataTheme : public Asset {
public:
    struct Item {
        static void Describe(Fields<Item>& fields);

        /// The first level of the theme.
        int Level = 0;
        Ref<Sky> Skybox;  // optional
        int ThemeChildObjectIndex = 0;
    };

    static void Describe(Fields<DataTheme>& fields);

    /// A level before the first theme gets the last one.
    const Item& GetItem(int level) const;

    std::vector<Item> Levels;
};

}  // namespace game
