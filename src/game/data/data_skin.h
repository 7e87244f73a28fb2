/*
 * Defines the kinds of character and skin, and the asset that pairs skin types with prefabs. A
 * DataSkin holds one character kind, a save key and its entries, which GetSkin searches by type.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/fields.h"

namespace game {

enum class ECharType { PLAYER, PET, PREVIEW };
ENUM_NAMES(ECharType, PLAYER, PET, PREVIEW)

// clang-format off
enum class ESkinType {
    // Standing first gives it the value 0, which is also what a value-initialised ESkinType holds.
    NONE,
    SKIN1, SKIN2, SKIN3, SKIN4, SKIN5, SKIN6, SKIN7, SKIN8, SKIN9, SKIN10,
    OWNED_SKIN1, OWNED_SKIN2, OWNED_SKIN3, OWNED_SKIN4, OWNED_SKIN5, OWNED_SKIN6,
    PET1, PET2, PET3, PET4, PET5, PET6,
    ENDLEVEL_SKIN_1, ENDLEVEL_SKIN_2, ENDLEVEL_SKIN_3, ENDLEVEL_SKIN_4, ENDLEVEL_SKIN_5, ENDLEVEL_SKIN_6,
};
// Repeats the enumerators by hand, so a skin type added to the enum has to be added here too.
ENUM_NAMES(ESkinType,
    NONE,
    SKIN1, SKIN2, SKIN3, SKIN4, SKIN5, SKIN6, SKIN7, SKIN8, SKIN9, SKIN10,
    OWNED_SKIN1, OWNED_SKIN2, OWNED_SKIN3, OWNED_SKIN4, OWNED_SKIN5, OWNED_SKIN6,
    PET1, PET2, PET3, PET4, PET5, PET6,
    ENDLEVEL_SKIN_1, ENDLEVEL_SKIN_2, ENDLEVEL_SKIN_3, ENDLEVEL_SKIN_4, ENDLEVEL_SKIN_5, ENDLEVEL_SKIN_6)
// clang-format on

struct InfoPlayerSkin {
    static void Describe(Fields<InfoPlayerSkin>& fields);

    ESkinType Type = ESkinType::NONE;
    Ref<SceneObject> Prefab;
};

/// The skins that one kind of character can wear.
class DataSkin : public Asset {
public:
    static void Describe(Fields<DataSkin>& fields);

    /// Null for a skin that is not listed.
    const InfoPlayerSkin* GetSkin(ESkinType type) const;

    ECharType CharType = ECharType::PLAYER;
    std::string SaveKey;
    std::vector<InfoPlayerSkin> Skins;
};

}  // namespace game
