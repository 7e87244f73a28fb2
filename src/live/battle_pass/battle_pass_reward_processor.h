#pragma once

#include <set>

#include "live/battle_pass/battle_pass_item_data.h"
#include "platform/date_time.h"
#include "platform/event.h"
#include "platform/service.h"
#include "platform/task.h"

class SignalBus;
struct BattlePassRewardClaimedSignal;

namespace Corvane {
class SaveManager;
}

/// One running boost.
struct BattlePassRewardTime {
    static void Describe(Fields<BattlePassRewardTime>& fields);

    DateTime startTime;
    DateTime endTime;
    BattlePassItem item;
};

/// Turns claims into boosts that run by the device's clock, and applies them to each new level while they last.
class BattlePassRewardProcessor : public Service {
public:
    using ItemCallback = std::function<void(BattlePassItemType)>;

    BattlePassRewardProcessor(Ref<Corvane::SaveManager> saveManager, Ref<SignalBus> signalBus);
    void Initialize() override;

    /// Oldest first. A boost that has ended stays until the next level or the next timed claim.
    const std::vector<BattlePassRewardTime>& GetRewardTimeList() const { return _rewardTimes; }
    /// The oldest boost of that kind, or null.
    const BattlePassRewardTime* GetRewardTime(BattlePassItemType type) const;
    bool ContainsItemType(BattlePassItemType type) const { return GetRewardTime(type) != nullptr; }
    /// The seconds that boost has left, at most its whole length; negative when it has ended or there is none.
    double GetOfferDuration(BattlePassItemType type) const;

    /// Each replaces the earlier callback.
    void SetOnNewItemAdded(ItemCallback callback) { _onNewItemAdded = std::move(callback); }
    void SetOnItemIncreased(ItemCallback callback) { _onItemIncreased = std::move(callback); }

private:
    Task activateRewards();
    void onRewardClaimed(const BattlePassRewardClaimedSignal& claim);
    void addClaimedReward(const BattlePassItem& item);
    void checkRewardTimes();
    void applyToLevel(BattlePassItemType type);
    void fireSignals(BattlePassItemType type);

    Ref<Corvane::SaveManager> _saveManager;
    Ref<SignalBus> _signalBus;
    std::vector<BattlePassRewardTime> _rewardTimes;
    /// The kinds already applied to the level in play.
    std::set<BattlePassItemType> _appliedToLevel;
    ItemCallback _onNewItemAdded;
    ItemCallback _onItemIncreased;
};
