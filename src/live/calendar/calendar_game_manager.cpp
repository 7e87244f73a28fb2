/*
 * Takes a calendar day from being picked to having its result saved. QueueCalendarGame notes the
 * date, LoadQueuedGame builds the level and its missions, and the completed signal has the
 * missions judged. The result is saved under the queued date, and the missions and their texts are
 * cleared. ReplayLastGame goes through the same loading with the day played last.
 */
#include "live/calendar/calendar_game_manager.h"

#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/level_manager.h"
#include "framework/save/save_manager.h"
#include "framework/sound/game_sounds.h"
#include "live/calendar/calendar_days.h"
#include "live/calendar/calendar_level_repository.h"
#include "live/calendar/mission_texts_popup.h"
#include "platform/signal_bus.h"

void CalendarGameManager::Construct(Ref<SignalBus> signalBus, Ref<Corvane::LevelManager> levelManager,
                                    Ref<Corvane::SaveManager> saveManager, Ref<MissionTextsPopup> missionTextsPopup,
                                    Ref<Corvane::GameManager> gameManager) {
    _signalBus = signalBus;
    _levelManager = levelManager;
    _saveManager = saveManager;
    _missionTextsPopup = missionTextsPopup;
    _gameManager = gameManager;
}

void CalendarGameManager::Initialize() {
    _signalBus->Subscribe<OnCalendarGameCompletedSignal>(this, &CalendarGameManager::OnGameCompleted);
    _levelManager->OnBuildFailed.Add(this, &CalendarGameManager::onLevelBuildFailed);
    _missionTextsPopup->Hide();
}

// Loads nothing yet. A later call replaces the date, so the last day picked is the one that
// counts.
void CalendarGameManager::QueueCalendarGame(DateTime date) {
    _isCalendarGameQueued = true;
    _queuedCalendarGame = date;
}

void CalendarGameManager::LoadQueuedGame(bool forceLastPlayed) {
    // Takes the request and clears it in one step, so a second call without a new request does
    // nothing.
    if (!std::exchange(_isCalendarGameQueued, false)) return;
    // Keeps the day that the level manager returns, not the one asked for, so that the missions
    // and a later replay go by it.
    _lastPlayedDay = _levelManager->CreateCalendarLevel(forceLastPlayed ? _lastPlayedDay : _queuedCalendarGame.Day());
    CreateMissions(_lastPlayedDay);
    _isCalendarGameActive = true;
}

// The day was not played, so nothing is saved for it; the player goes back to the regular level, as after a run.
void CalendarGameManager::onLevelBuildFailed(bool isCalendarLevel) {
    if (!isCalendarLevel) return;
    ClearMissions();
    _missionTextsPopup->Hide();
    _signalBus->Fire<OnRetryLevelButtonClickedSignal>();
}

void CalendarGameManager::ReplayLastGame() {
    // The first load used up the request, so it is raised again or LoadQueuedGame would return at
    // once.
    _isCalendarGameQueued = true;
    LoadQueuedGame(true);
    _gameManager->OnCalendarGameReloaded();
}

void CalendarGameManager::HardFail() {
    _gameManager->CalendarGameCompleted();
}

void CalendarGameManager::CreateMissions(int day) {
    ClearMissions();
    const std::vector<CalendarLevelData>& levels = _levelManager->GetCalendarRepository()->Levels;
    const auto level = std::ranges::find(levels, day, &CalendarLevelData::day);
    // A day without level data gets no missions, and the popup is not shown.
    if (level == levels.end()) return;
    for (const MissionData& data : level->Missions) {
        std::unique_ptr<IMission> mission = CreateMission(data);
        // Data that yields no mission is skipped, and the others still count.
        if (!mission) continue;
        // The mission has its text before it starts to listen to signals.
        mission->SetupMissionText(_missionTextsPopup->CreateText());
        mission->Activate(_signalBus);
        _missions.push_back(std::move(mission));
    }
    _missionTextsPopup->Show();
}

void CalendarGameManager::ClearMissions() {
    // Missions were given the signal bus on activation, so they are deactivated before they are
    // destroyed.
    for (const auto& mission : _missions) mission->Deactivate();
    _missions.clear();
    _missionTextsPopup->ClearMissionTexts();
}

CalendarGameState CalendarGameManager::CheckCalendarGameState() {
    const auto isCompleted = [](const auto& mission) { return mission->GetStatus() == MissionStatus::Completed; };
    // Every mission must be completed to win; one that is still open means a fail. With no
    // missions at all the verdict is a win.
    _verdict = std::ranges::all_of(_missions, isCompleted) ? ::CalendarGameState::Win : ::CalendarGameState::Fail;
    return _verdict;
}

void CalendarGameManager::OnGameCompleted() {
    const std::string key = calendar::SaveKeyOf(_queuedCalendarGame);
    // Judged before ClearMissions below, since an emptied list would always count as won.
    if (CheckCalendarGameState() == ::CalendarGameState::Win) {
        _saveManager->Save(key, CalendarDayState::Completed);
        game::GameSounds::CALENDAR_LEVEL_SUCC();
    } else {
        // Saved as Played, so the calendar offers another try at this day in return for an ad.
        _saveManager->Save(key, CalendarDayState::Played);
        game::GameSounds::CALENDAR_LEVEL_FAIL();
    }
    ClearMissions();
    _missionTextsPopup->Hide();
}
