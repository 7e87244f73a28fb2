/*
 * Runs the race rounds against the endless level index and the clock. TryStart is the main path:
 * it reloads the saved round, starts one if due, builds the standings, ends the round or restarts
 * its countdown, then saves and notifies listeners. The player's place lives in the first user of
 * the shared race data, and the rewards are looked up from it. SetLevelManager must be called
 * before anything that reads the level.
 */
#include "live/race/race_event_manager.h"

#include <algorithm>

#include "framework/levels/level_manager.h"
#include "framework/save/save_manager.h"
#include "platform/chance.h"
#include "platform/clocks.h"
#include "platform/logging.h"
#include "platform/signal_bus.h"

namespace race {
namespace {

constexpr int kPodiumPlaces = 3;
constexpr int kNoPlace = -1;
constexpr float kTickSeconds = 1;

/// -1 stands for none yet.
bool isCount(int number) {
    // The largest int is refused because TryStart adds 1 to Round.
    return number >= -1 && number < std::numeric_limits<int>::max();
}

}  // namespace

void RaceEventManager::SaveRoundInfo::Describe(Fields<SaveRoundInfo>& fields) {
    fields.Add("StartTime", &SaveRoundInfo::StartTime)
        .Add("State", &SaveRoundInfo::State)
        .Add("StartLevel", &SaveRoundInfo::StartLevel)
        .Add("Round", &SaveRoundInfo::Round)
        .Add("IsPlayerJoin", &SaveRoundInfo::IsPlayerJoin)
        .Add("IsRewardTaken", &SaveRoundInfo::IsRewardTaken)
        .Require([](const SaveRoundInfo& round) { return isCount(round.StartLevel) && isCount(round.Round); },
                 "StartLevel or Round is out of range");
}

RaceEventManager::RaceEventManager(Ref<SignalBus> signal, Ref<DataRaceEvent> data,
                                   Ref<Corvane::SaveManager> saveManager, Ref<SkipItsManager> skipItsManager,
                                   Ref<Corvane::CurrencyManager> currencyManager)
    : _signal(signal),
      _data(data),
      _saveManager(saveManager),
      _skipItsManager(skipItsManager),
      _currencyManager(currencyManager) {
    loadRound();
}

void RaceEventManager::Initialize() {
    // The place picks the prize and the round loaded by the constructor picks the reward list, so
    // both must be in place before TakeRoundReward. With -1 no prize is found and nothing is paid.
    _data->Users.front().Order = _saveManager->LoadWithin(DataRaceEvent::KEY_UNCLAIMED_PLACE, kNoPlace, kNoPlace);
    TakeRoundReward();
}

RaceEventManager::ESessionResult RaceEventManager::TryStart() {
    loadRound();
    if (CurrSavedRound.State == SaveRoundInfo::kIdle && IsRoundReadyToStart()) {
        // The fields not named here return to their defaults, so joining and reward taking start
        // afresh. The first round goes from -1 to 0.
        CurrSavedRound = {.StartTime = clocks::Now(),
                          .State = SaveRoundInfo::kRunning,
                          .StartLevel = level(),
                          .Round = CurrSavedRound.Round + 1};
        // A prize left from the previous round lapses here. If its place stayed saved, the next
        // launch would look it up in the new round's rewards.
        _saveManager->Save(DataRaceEvent::KEY_UNCLAIMED_PLACE, kNoPlace);
    }
    // The standings must come first, because advanceRound reads the player's place to decide
    // whether a prize is waiting.
    generateToplist();
    const ESessionResult result = advanceRound();
    saveRound();
    OnTopListUpdated.Invoke();
    return result;
}

RaceEventManager::ESessionResult RaceEventManager::advanceRound() {
    if (CurrSavedRound.State != SaveRoundInfo::kRunning) return ESessionResult::NOT_STARTED;
    // With five levels per round and a start at level 10, level 14 makes four completed and the
    // round goes on while time is left; level 15 ends it.
    if (GetCompletedLevelCount() < _data->LevelCountOnPerRound && GetRemainTime() > 0) {
        startCountDown(_cts.Renew());
        return ESessionResult::STARTED;
    }
    StopCountdown();
    CurrSavedRound.State = SaveRoundInfo::kIdle;
    _saveManager->Save(DataRaceEvent::KEY_START_NEXT_ROUND_LEVEL, level() + _data->NextRoundAfterLevel);
    // Only a place with a prize is stored, so that Initialize can pay it if the app closes before
    // the claim.
    if (GetPlayerRewardResult()) _saveManager->Save(DataRaceEvent::KEY_UNCLAIMED_PLACE, PlayerOrder());
    return ESessionResult::COMPLETED;
}

// Works on a copy, so the user ids never reach the script asset. Asking for the last entry as a
// fallback keeps the pointer from being null once the player has passed the end of the script.
void RaceEventManager::generateToplist() {
    const int completed = GetCompletedLevelCount();
    currentToplist = *_data->GetToplist(CurrSavedRound.Round, completed, true);
    std::vector<DataToplist::OrderInfo>& orders = currentToplist.Orders;
    const int count = static_cast<int>(orders.size());

    // The player takes the first place whose scripted count equals the completed levels: with
    // counts 5, 3, 2 and three completed, that is place 1. If no count matches, chance decides.
    const auto scripted = std::ranges::find(orders, completed, &DataToplist::OrderInfo::LevelCount);
    const int playerPlace =
        scripted != orders.end() ? static_cast<int>(scripted - orders.begin()) : chance::Int(0, count - 1);
    // Rivals keep their list order around the player. With three places and the player at place 1,
    // the users are Users[1], Users[0] and Users[3]; Users[2] sits out.
    for (int place = 0; place < count; ++place)
        orders[place].userId = _data->Users[place == playerPlace ? 0 : place + 1].Id;
    _data->Users.front().Order = playerPlace;
    logging::Verbose("Player.order -> {}", playerPlace);
}

// Reports at once and then every second, and closes with an empty time span when the time is up.
// It leaves the round's state alone.
Task RaceEventManager::startCountDown(CancelToken token) {
    while (GetRemainTime() > 0) {
        _signal->Fire(EventCountdownUpdate{TimeLeft()});
        co_await Delay(kTickSeconds, token);
    }
    _signal->Fire(EventCountdownUpdate{});
}

bool RaceEventManager::IsRoundReadyToStart() const {
    // Until a round has ended no level is stored, and NextRoundAfterLevel itself is the threshold.
    return level() >= _saveManager->LoadWithin(DataRaceEvent::KEY_START_NEXT_ROUND_LEVEL, _data->NextRoundAfterLevel);
}

// StartLevel is -1 before the first round, so subtracting it would count one level too many.
int RaceEventManager::GetCompletedLevelCount() const {
    return CurrSavedRound.Round < 0 ? 0 : level() - CurrSavedRound.StartLevel;
}

// For a two-hour event, 30 minutes after the start, this gives 5400.
double RaceEventManager::GetRemainTime() const {
    return (CurrSavedRound.StartTime.AddHours(_data->EventDurationHours) - clocks::Now()).TotalSeconds();
}

bool RaceEventManager::IsPlayerOnPodium() const {
    return PlayerOrder() >= 0 && PlayerOrder() < kPodiumPlaces;
}

const DataToplist::OrderInfo* RaceEventManager::GetOrder(int place) const {
    return place >= 0 && place < std::ssize(currentToplist.Orders) ? &currentToplist.Orders[place] : nullptr;
}

// Places 0 to 2 can win, and only if the reward list reaches that far: with two rewards, place 2
// gets null. A fourth reward is never paid.
const DataRaceEvent::RewardInfo* RaceEventManager::GetPlayerRewardResult() const {
    return IsPlayerOnPodium() && PlayerOrder() < std::ssize(GetRoundRewards()) ? &GetRoundRewards()[PlayerOrder()]
                                                                               : nullptr;
}

// IsRewardTaken is what stops a second payment. Only the saved place is cleared; the one in memory
// stays, so GetPlayerRewardResult still names the prize afterwards.
bool RaceEventManager::TakeRoundReward() {
    const DataRaceEvent::RewardInfo* reward = GetPlayerRewardResult();
    if (CurrSavedRound.IsRewardTaken || !reward) return false;
    RewardAmount{reward->Resource->Type, reward->Value}.Grant(*_currencyManager, *_skipItsManager);
    CurrSavedRound.IsRewardTaken = true;
    saveRound();
    _saveManager->Save(DataRaceEvent::KEY_UNCLAIMED_PLACE, kNoPlace);
    return true;
}

void RaceEventManager::SetPlayerJoinToRound() {
    // Saved at once because the next TryStart reloads the round and would otherwise lose the flag.
    CurrSavedRound.IsPlayerJoin = true;
    saveRound();
}

int RaceEventManager::level() const {
    return _levelManager->GetEndlessLevelIndex();
}

void RaceEventManager::loadRound() {
    CurrSavedRound = _saveManager->Load<SaveRoundInfo>(DataRaceEvent::KEY_ROUND_INFO);
}

void RaceEventManager::saveRound() {
    _saveManager->Save(DataRaceEvent::KEY_ROUND_INFO, CurrSavedRound);
}

}  // namespace race
