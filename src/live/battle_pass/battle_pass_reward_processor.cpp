#include "live/battle_pass/battle_pass_reward_processor.h"

#include <algorithm>

#include "common/signals/level_signals.h"
#include "common/signals/reward_signals.h"
#include "framework/save/save_manager.h"
#include "live/battle_pass/battle_pass_button.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "platform/signal_bus.h"

namespace {

using enum BattlePassItemType;

constexpr const char* kRewardTimesKey = "RewardTimeList";

BattlePassItemType KindOf(const BattlePassRewardTime& boost) {
    return boost.item.Type;
}

/// Money, skip-its, ropes and the ad-free mode are for good; only these run by the clock.
bool IsTimed(BattlePassItemType type) {
    switch (type) {
        case x2Income:
        case DoubleShoot:
        case TripleShoot:
        case GoldWeapon:
        case Speed:
        case Range: return true;
        default: return false;
    }
}

/// What the boost was claimed for, extensions included.
TimeSpan Length(const BattlePassRewardTime& boost) {
    return boost.endTime - boost.startTime;
}

}  // namespace

void BattlePassRewardTime::Describe(Fields<BattlePassRewardTime>& fields) {
    fields.Add("startTime", &BattlePassRewardTime::startTime)
        .Add("endTime", &BattlePassRewardTime::endTime)
        .Add("item", &BattlePassRewardTime::item);
}

BattlePassRewardProcessor::BattlePassRewardProcessor(Ref<Corvane::SaveManager> saveManager, Ref<SignalBus> signalBus)
    : _saveManager(saveManager), _signalBus(signalBus) {}

void BattlePassRewardProcessor::Initialize() {
    _signalBus->Subscribe<OnLevelCreatedSignal>(this, &BattlePassRewardProcessor::activateRewards);
    _signalBus->Subscribe<BattlePassRewardClaimedSignal>(this, &BattlePassRewardProcessor::onRewardClaimed);
    _rewardTimes = _saveManager->Load<std::vector<BattlePassRewardTime>>(kRewardTimesKey);
    // Earlier versions kept a timer for rewards that last for good.
    std::erase_if(_rewardTimes, [](const BattlePassRewardTime& boost) { return !IsTimed(KindOf(boost)); });
}

const BattlePassRewardTime* BattlePassRewardProcessor::GetRewardTime(BattlePassItemType type) const {
    const auto found = std::ranges::find(_rewardTimes, type, KindOf);
    return found == _rewardTimes.end() ? nullptr : &*found;
}

double BattlePassRewardProcessor::GetOfferDuration(BattlePassItemType type) const {
    const BattlePassRewardTime* boost = GetRewardTime(type);
    if (!boost) return -1;
    // A device clock set back before the boost began would stretch what is left by as much. The saved times stay as
    // claimed, so that the boost runs on to its own end once the clock is right again.
    return std::min(boost->endTime - clocks::Now(), Length(*boost)).TotalSeconds();
}

Task BattlePassRewardProcessor::activateRewards() {
    checkRewardTimes();
    // The scene's objects hear of the new level after this service does, and reset what a boost changes.
    co_await EndOfFrame();
    _appliedToLevel.clear();
    for (const BattlePassRewardTime& boost : _rewardTimes) applyToLevel(boost.item.Type);
}

void BattlePassRewardProcessor::onRewardClaimed(const BattlePassRewardClaimedSignal& claim) {
    const BattlePassItem& item = claim.Button->Item();
    if (!IsTimed(item.Type)) return;
    checkRewardTimes();
    addClaimedReward(item);
    _saveManager->Save(kRewardTimesKey, _rewardTimes);
    applyToLevel(item.Type);
}

void BattlePassRewardProcessor::addClaimedReward(const BattlePassItem& item) {
    const TimeSpan length = TimeSpan::FromMinutes(item.Value);
    const auto running = std::ranges::find(_rewardTimes, item.Type, KindOf);
    if (running != _rewardTimes.end() && item.Type != x2Income) {
        running->endTime = running->endTime + length;
        if (_onItemIncreased) _onItemIncreased(item.Type);
    } else {
        const DateTime now = clocks::Now();
        _rewardTimes.push_back({now, now + length, item});
        if (_onNewItemAdded) _onNewItemAdded(item.Type);
    }
}

void BattlePassRewardProcessor::checkRewardTimes() {
    const DateTime now = clocks::Now();
    std::erase_if(_rewardTimes, [now](const BattlePassRewardTime& boost) { return boost.endTime <= now; });
    _saveManager->Save(kRewardTimesKey, _rewardTimes);
}

void BattlePassRewardProcessor::applyToLevel(BattlePassItemType type) {
    // A boost holds for the whole level it was applied to, even once it has run out. Applying it again, for a
    // lengthening or a fresh claim, would add a speed or range bonus twice.
    if (_appliedToLevel.insert(type).second) fireSignals(type);
}

void BattlePassRewardProcessor::fireSignals(BattlePassItemType type) {
    switch (type) {
        case x2Income: return _signalBus->Fire<OnDoubleIncomeActivatedSignal>();
        case DoubleShoot:
            if (!ContainsItemType(TripleShoot)) _signalBus->Fire<OnDoubleShootActivatedSignal>();
            return;
        case TripleShoot: return _signalBus->Fire<OnTripleShootActivatedSignal>();
        case GoldWeapon: return _signalBus->Fire<OnGoldWeaponActivatedSignal>();
        case Speed: return _signalBus->Fire<OnSpeedActivatedSignal>();
        case Range: return _signalBus->Fire<OnRangeActivatedSignal>();
        default: return;
    }
}
