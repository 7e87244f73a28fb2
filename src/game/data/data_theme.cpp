#include "game/data/data_theme.h"

#include "platform/sky.h"

namespace game {

void DataTheme::Item::Describe(Fields<Item>& fields) {
    fields.Add("Level", &Item::Level)
        .AddOptional("Skybox", &Item::Skybox)
        .Add("ThemeChildObjectIndex", &Item::ThemeChildObjectIndex);
}

void DataTheme::Describe(Fields<DataTheme>& fields) {
    fields.Add("Levels", &DataTheme::Levels)
        .Require([](const DataTheme& data) { return !data.Levels.empty(); }, "there must be at least one theme");
}

const DataTheme::Item& DataTheme::GetItem(int level) const {
    // Of all the themes that have begun by this level, the last in the list holds.
    const auto begun =
        std::find_if(Levels.rbegin(), Levels.rend(), [&](const Item& item) { return item.Level <= level; });
    return begun == Levels.rend() ? Levels.at(Levels.size() - 1) : *begun;
}

}  // namespace game
