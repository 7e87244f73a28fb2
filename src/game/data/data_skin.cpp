/*
 * Describes the skin lists and finds an entry by its type.
 */
#include "game/data/data_skin.h"

#include "game/character/char_skin.h"
#include "platform/scene.h"

namespace game {

void InfoPlayerSkin::Describe(Fields<InfoPlayerSkin>& fields) {
    fields.Add("Type", &InfoPlayerSkin::Type)
        .Add("Prefab", &InfoPlayerSkin::Prefab)
        .NeedsOn<CharSkin>("Prefab", &InfoPlayerSkin::Prefab);
}

void DataSkin::Describe(Fields<DataSkin>& fields) {
    fields.Add("CharType", &DataSkin::CharType).Add("SaveKey", &DataSkin::SaveKey).Add("Skins", &DataSkin::Skins);
}

// The result points into Skins at the first match, so it must not be kept across a change that
// moves or removes the entries.
const InfoPlayerSkin* DataSkin::GetSkin(ESkinType type) const {
    const auto found = std::ranges::find(Skins, type, &InfoPlayerSkin::Type);
    return found == Skins.end() ? nullptr : &*found;
}

}  // namespace game
