/*
 * Describes the skin records and looks them up by type or by category. Both lookups return
 * pointers into the asset's own ProgressiveRewards vector, so it must not be resized or reordered
 * while they are held; the manager holds such pointers from Construct on.
 */
#include "live/skins/progressive_reward_data.h"

#include "platform/scene.h"

void ProgressiveReward::Describe(Fields<ProgressiveReward>& fields) {
    fields.Add("Type", &ProgressiveReward::Type)
        .Add("Category", &ProgressiveReward::Category)
        .Add("TypeSkin", &ProgressiveReward::TypeSkin)
        .Add("title", &ProgressiveReward::title)
        .Add("LockWarning", &ProgressiveReward::LockWarning)
        .Add("Icon", &ProgressiveReward::Icon)
        .Add("IconShop", &ProgressiveReward::IconShop)
        .Add("ProgressiveIcon", &ProgressiveReward::ProgressiveIcon)
        .Add("FireRate", &ProgressiveReward::FireRate)
        .Add("FireRange", &ProgressiveReward::FireRange)
        .AddOptional("PrefabSkin", &ProgressiveReward::PrefabSkin)
        .AddOptional("PrefabFinishRewardPose", &ProgressiveReward::PrefabFinishRewardPose)
        .Add("Index", &ProgressiveReward::Index);
}

void ProgressiveRewardData::Describe(Fields<ProgressiveRewardData>& fields) {
    fields.Add("ProgressiveRewards", &ProgressiveRewardData::ProgressiveRewards)
        .Add("IncreaseValue", &ProgressiveRewardData::IncreaseValue);
}

const ProgressiveReward* ProgressiveRewardData::Get(ProgressiveRewardType type) const {
    // If two records share a type, the first one is found.
    const auto found = std::ranges::find(ProgressiveRewards, type, &ProgressiveReward::Type);
    return found == ProgressiveRewards.end() ? nullptr : &*found;
}

std::vector<const ProgressiveReward*> ProgressiveRewardData::GetProgressRewards(
    ProgressiveRewardCategory category) const {
    std::vector<const ProgressiveReward*> rewards;
    // Filtering keeps the order of the list: records A, B, C with B in another category come out
    // as A, C. The Index field plays no part in it.
    for (const ProgressiveReward& reward : ProgressiveRewards) {
        if (reward.Category == category) rewards.push_back(&reward);
    }
    return rewards;
}
