#pragma once

#include "live/race/data_race_event.h"
#include "platform/date_time.h"
#include "platform/event.h"
#include "platform/service.h"
#include "platform/task.h"

class SignalBus;

namespace Corvane {
class LevelManager;
class SaveManager;
}  // namespace Corvane

namespace race {

struct EventCountdownUpdate {
    /// What is left of the round; never below zero.
    TimeSpan timeSpan;
};

/// A repeating contest against scripted rivals. A round lasts a number of levels or of hours, whichever is over
/// first. Only TryStart moves a round on, so it is also what notices the end.
class RaceEventManager : public Service {
public:
    enum class ESessionResult { NOT_STARTED, STARTED, COMPLETED };

    struct SaveRoundInfo {
        static constexpr int kIdle = 0, kRunning = 1;

        static void Describe(Fields<SaveRoundInfo>& fields);

        DateTime StartTime;
        int State = kIdle;
        int StartLevel = -1;
        /// Kept while idle, so that the ended round's reward can still be taken.
        int Round = -1;
        bool IsPlayerJoin = false;
        bool IsRewardTaken = false;
    };

    RaceEventManager(Ref<SignalBus> signal, Ref<DataRaceEvent> data, Ref<Corvane::SaveManager> saveManager,
                     Ref<SkipItsManager> skipItsManager, Ref<Corvane::CurrencyManager> currencyManager);
    void SetLevelManager(Ref<Corvane::LevelManager> levelManager) { _levelManager = levelManager; }
    /// Pays a prize that was still waiting for its claim when the app closed.
    void Initialize() override;

    /// Starts a round that is due and ends one that is over. COMPLETED comes once for each round.
    ESessionResult TryStart();
    /// Also true while a round runs.
    bool IsRoundReadyToStart() const;
    int GetCompletedLevelCount() const;
    /// In seconds; negative once the time is up.
    double GetRemainTime() const;
    TimeSpan TimeLeft() const { return TimeSpan::FromSeconds(std::max(0.0, GetRemainTime())); }
    void StopCountdown() { _cts.Cancel(); }

    /// Counted from 0; -1 before the first TryStart.
    int PlayerOrder() const { return _data->Users.front().Order; }
    int PlayerRank() const { return PlayerOrder() + 1; }
    bool IsPlayerOnPodium() const;
    const DataToplist::ToplistInfo& GetCurrentToplist() const { return currentToplist; }
    /// Null beyond the list.
    const DataToplist::OrderInfo* GetOrder(int place) const;

    const std::vector<DataRaceEvent::RewardInfo>& GetRoundRewards() const {
        return _data->GetRewards(CurrSavedRound.Round);
    }
    const DataRaceEvent::RewardInfo& GetFirstReward() const { return GetRoundRewards().front(); }
    /// Null for a place without a prize.
    const DataRaceEvent::RewardInfo* GetPlayerRewardResult() const;
    /// False when there is none, or it has been taken.
    bool TakeRoundReward();

    void SetPlayerJoinToRound();
    bool GetPlayerIsJoinToCurrentRound() const { return CurrSavedRound.IsPlayerJoin; }

    SaveRoundInfo CurrSavedRound;
    /// At the end of every TryStart.
    Event<> OnTopListUpdated;

private:
    int level() const;
    void loadRound();
    void saveRound();
    void generateToplist();
    ESessionResult advanceRound();
    Task startCountDown(CancelToken token);

    Ref<SignalBus> _signal;
    Ref<DataRaceEvent> _data;
    Ref<Corvane::SaveManager> _saveManager;
    Ref<SkipItsManager> _skipItsManager;
    Ref<Corvane::CurrencyManager> _currencyManager;
    Ref<Corvane::LevelManager> _levelManager;
    /// A copy of the script's entry, with the users filled in.
    DataToplist::ToplistInfo currentToplist;
    CancelSource _cts;
};

}  // namespace race
