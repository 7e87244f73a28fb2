#pragma once

#include "live/calendar/missions.h"
#include "platform/date_time.h"
#include "platform/service.h"

class MissionTextsPopup;

namespace Corvane {
class GameManager;
class LevelManager;
class SaveManager;
}  // namespace Corvane

enum class CalendarGameState { Win, Fail };

/// Runs the level of a chosen date with its missions, and saves the result under that date.
class CalendarGameManager : public Service {
public:
    void Construct(Ref<SignalBus> signalBus, Ref<Corvane::LevelManager> levelManager,
                   Ref<Corvane::SaveManager> saveManager, Ref<MissionTextsPopup> missionTextsPopup,
                   Ref<Corvane::GameManager> gameManager);
    void Initialize() override;

    void QueueCalendarGame(DateTime date);
    /// Does nothing unless a date is queued. The run starts by itself once the level is built.
    void LoadQueuedGame(bool forceLastPlayed);
    void ReplayLastGame();
    /// Ends the run at once; the missions are judged as they stand.
    void HardFail();

    void CreateMissions(int day);
    std::unique_ptr<IMission> CreateMission(const MissionData& data) { return MakeMission(data, this); }
    void ClearMissions();
    /// A win when every mission is completed, and so also when there are none.
    ::CalendarGameState CheckCalendarGameState();

    /// The last verdict of CheckCalendarGameState.
    ::CalendarGameState CalendarGameState() const { return _verdict; }
    /// True from the first calendar level on, also after the return to regular ones.
    bool IsCalendarGameActive() const { return _isCalendarGameActive; }
    bool IsCalendarGameQueued() const { return _isCalendarGameQueued; }
    DateTime QueuedGameDate() const { return _queuedCalendarGame; }

private:
    void OnGameCompleted();
    void onLevelBuildFailed(bool isCalendarLevel);

    Ref<SignalBus> _signalBus;
    Ref<Corvane::LevelManager> _levelManager;
    Ref<Corvane::SaveManager> _saveManager;
    Ref<MissionTextsPopup> _missionTextsPopup;
    Ref<Corvane::GameManager> _gameManager;

    std::vector<std::unique_ptr<IMission>> _missions;
    DateTime _queuedCalendarGame;
    /// Whose level was loaded last; another than the queued date's when that day has no level.
    int _lastPlayedDay = 0;
    ::CalendarGameState _verdict = ::CalendarGameState::Win;
    bool _isCalendarGameActive = false;
    bool _isCalendarGameQueued = false;
};
