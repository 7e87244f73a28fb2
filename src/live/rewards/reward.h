#pragma once

#include "platform/fields.h"
#include "platform/sprite.h"

// What daily rewards, calendar chests and race rewards are made of.

class SkipItsManager;

namespace Corvane {
class CurrencyManager;
}

enum class RewardType { Undefined = 0, Money = 2, SkipIts = 3 };
ENUM_NAMES(RewardType, Undefined, Money, SkipIts)

struct RewardAmount {
    static void Describe(Fields<RewardAmount>& fields);

    void Grant(Corvane::CurrencyManager& currencyManager, SkipItsManager& skipItsManager) const;

    RewardType type = RewardType::Undefined;
    int amount = 0;
};

/// How one kind of reward is shown.
class RewardResources : public Asset {
public:
    static void Describe(Fields<RewardResources>& fields);

    RewardType type = RewardType::Undefined;
    Sprite icon;
    std::string title;
    std::string description;
    /// The amount is shown beside the icon.
    bool hasAmount = true;
};

class RewardResourcesSettings : public Asset {
public:
    static void Describe(Fields<RewardResourcesSettings>& fields);

    /// Empty for a kind without an entry.
    Ref<RewardResources> GetRewardResources(RewardType type) const;

private:
    std::vector<Ref<RewardResources>> _rewardResources;
};
