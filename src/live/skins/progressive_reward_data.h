#pragma once

#include "game/data/data_skin.h"
#include "platform/sprite.h"

// clang-format off
/// The values are saved.
enum class ProgressiveRewardType {
    None,
    Skin1, Skin2, Skin3, Skin4, Skin5, Skin6,
    Owned_Skin1 = 100, Owned_Skin2, Owned_Skin3, Owned_Skin4, Owned_Skin5, Owned_Skin6,
    Finish_Skin_1 = 110, Finish_Skin_2, Finish_Skin_3, Finish_Skin_4, Finish_Skin_5, Finish_Skin_6,
};
ENUM_NAMES(ProgressiveRewardType,
    None,
    Skin1, Skin2, Skin3, Skin4, Skin5, Skin6,
    Owned_Skin1, Owned_Skin2, Owned_Skin3, Owned_Skin4, Owned_Skin5, Owned_Skin6,
    Finish_Skin_1, Finish_Skin_2, Finish_Skin_3, Finish_Skin_4, Finish_Skin_5, Finish_Skin_6)
// clang-format on

enum class ProgressiveRewardCategory {
    None,
    /// Everybody's from the start.
    OWNED,
    /// Unlocked by completing levels, then claimed with an ad.
    PROGRESSIVE,
    /// Won at the finish reward.
    FINISH,
};
ENUM_NAMES(ProgressiveRewardCategory, None, OWNED, PROGRESSIVE, FINISH)

/// One skin.
struct ProgressiveReward {
    static void Describe(Fields<ProgressiveReward>& fields);

    ProgressiveRewardType Type = ProgressiveRewardType::None;
    ProgressiveRewardCategory Category = ProgressiveRewardCategory::None;
    game::ESkinType TypeSkin = game::ESkinType::NONE;
    std::string title;
    std::string LockWarning;
    /// For the finish popup, the shop, and the progress view and the offer.
    Sprite Icon, IconShop, ProgressiveIcon;
    /// These two are only shown.
    int FireRate = 0;
    int FireRange = 0;
    Ref<SceneObject> PrefabSkin;
    Ref<SceneObject> PrefabFinishRewardPose;
    int Index = 0;
};

class ProgressiveRewardData : public Asset {
public:
    static void Describe(Fields<ProgressiveRewardData>& fields);

    /// Null for a type without a record.
    const ProgressiveReward* Get(ProgressiveRewardType type) const;
    /// In the order in which they unlock.
    std::vector<const ProgressiveReward*> GetProgressRewards(ProgressiveRewardCategory category) const;

    std::vector<ProgressiveReward> ProgressiveRewards;
    /// The percentage points of one step.
    float IncreaseValue = 0;
};
