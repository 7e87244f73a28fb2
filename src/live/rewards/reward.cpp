/*
 * Pays out a reward according to its type, and finds the picture and texts that belong to a type.
 * The two sides share only the type: paying does not consult the display entries, so a kind can be
 * paid without having one.
 */
#include "live/rewards/reward.h"

#include "framework/save/currency_manager.h"
#include "framework/skip_its/skip_its_manager.h"

void RewardAmount::Describe(Fields<RewardAmount>& fields) {
    fields.Add("type", &RewardAmount::type).Add("amount", &RewardAmount::amount);
}

void RewardAmount::Grant(Corvane::CurrencyManager& currencyManager, SkipItsManager& skipItsManager) const {
    // Undefined matches neither test, so such a reward pays nothing.
    if (type == RewardType::Money) currencyManager.Add(Corvane::CurrencyType::Money, static_cast<float>(amount));
    if (type == RewardType::SkipIts) skipItsManager.Add(amount);
}

void RewardResources::Describe(Fields<RewardResources>& fields) {
    fields.Add("type", &RewardResources::type)
        .Add("icon", &RewardResources::icon)
        .Add("title", &RewardResources::title)
        .Add("description", &RewardResources::description)
        .Add("hasAmount", &RewardResources::hasAmount);
}

void RewardResourcesSettings::Describe(Fields<RewardResourcesSettings>& fields) {
    fields.Add("_rewardResources", &RewardResourcesSettings::_rewardResources);
}

Ref<RewardResources> RewardResourcesSettings::GetRewardResources(RewardType type) const {
    // If two entries have the same type, the first one wins.
    for (const Ref<RewardResources>& entry : _rewardResources) {
        if (entry->type == type) return entry;
    }
    return nullptr;
}
