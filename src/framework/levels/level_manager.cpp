#include "framework/levels/level_manager.h"

#include "common/signals/button_signals.h"
#include "common/signals/debug_signals.h"
#include "framework/facades/karvel_advertisement.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_prefab.h"
#include "framework/levels/level_loader.h"
#include "framework/save/save_manager.h"
#include "live/battle_pass/battle_pass_key_manager.h"
#include "live/calendar/calendar_level_repository.h"
#include "live/race/race_event_manager.h"
#include "platform/chance.h"
#include "platform/content.h"
#include "platform/logging.h"
#include "platform/signal_bus.h"

namespace Corvane {

void LevelContainerData::Describe(Fields<LevelContainerData>& fields) {
    fields.Add("Levels", &LevelContainerData::Levels).Add("folderPath", &LevelContainerData::folderPath);
}

Ref<LevelContainerData> LevelContainerData::Load() {
    return LoadAsset<LevelContainerData>("resources/LevelContainer");
}

void LevelManager::Construct(Ref<SignalBus> signalBus, Ref<SaveManager> saveManager, Ref<GameManager> gameManager,
                             Ref<IAdvertisement> advertisement, Optional<BattlePassKeyManager> keyManager,
                             Optional<race::RaceEventManager> raceManager) {
    _signalBus = signalBus;
    _saveManager = saveManager;
    _gameManager = gameManager;
    if (const auto ads = advertisement.As<KarvelAdvertisement>()) ads->SetLevelManager(this);
    if (keyManager) keyManager->SetLevelManager(this);
    if (raceManager) raceManager->SetLevelManager(this);
}

void LevelManager::Initialize() {
    _signalBus->Subscribe<OnNextLevelButtonClickedSignal>(this, [this] { LoadLevel(); });
    _signalBus->Subscribe<OnRetryLevelButtonClickedSignal>(this, [this] { CreateLevel(); });
    _signalBus->Subscribe<DebugOptionsLoadLevelSignal>(this, &LevelManager::onDebugLoadLevel);

    _levelContainer = LevelContainerData::Load();
    _calendarRepository = LoadAsset<CalendarLevelRepository>("resources/CalendarRepository");
    loadSavedNumbers();
}

void LevelManager::loadSavedNumbers() {
    _currentLevelIndex = _saveManager->Load(KEY_LEVEL, 1);
    // With 10 levels, a saved 11 is replaced by a draw from 1 to 8. With no levels the upper bound
    // is still 1, so a saved 1 stands.
    if (_currentLevelIndex < 1 || _currentLevelIndex > std::max(1, levelCount())) {
        const int missing = std::exchange(_currentLevelIndex, pickRandomLevel());
        logging::Warning("The saved level {} does not exist; going on with level {}", missing, _currentLevelIndex);
        _saveManager->Save(KEY_LEVEL, _currentLevelIndex);
    }

    _endlessLevelIndex = _saveManager->LoadWithin(KEY_ENDLESS_LEVEL, 1, 1);
    // Writes the count back only when LoadWithin gave something other than the saved value.
    if (_endlessLevelIndex != _saveManager->Load(KEY_ENDLESS_LEVEL, 1))
        _saveManager->Save(KEY_ENDLESS_LEVEL, _endlessLevelIndex);
}

void LevelManager::LoadLevel() {
    // Adding 1 to the largest int would overflow, so the count stays there.
    const bool canCountOn = _endlessLevelIndex < std::numeric_limits<int>::max();
    moveTo(_currentLevelIndex + 1, canCountOn ? _endlessLevelIndex + 1 : _endlessLevelIndex);
}

bool LevelManager::LoadLevel(int levelIndex) {
    // The save never holds a number below 1: the player's count starts there.
    moveTo(levelIndex, std::max(levelIndex, 1));
    _gameManager->OnGameRestart();
    // Tests the number that was asked for, not the one moveTo may have drawn instead.
    return isRegularLevel(levelIndex);
}

void LevelManager::moveTo(int levelIndex, int endlessLevelIndex) {
    _currentLevelIndex = isRegularLevel(levelIndex) ? levelIndex : pickRandomLevel();
    _endlessLevelIndex = endlessLevelIndex;
    // Both numbers must be set by now: CreateLevel builds _currentLevelIndex, and the level label
    // reads the count once the level is created.
    CreateLevel();
    _saveManager->Save(KEY_ENDLESS_LEVEL, _endlessLevelIndex);
    _saveManager->Save(KEY_LEVEL, _currentLevelIndex);
}

int LevelManager::pickRandomLevel() const {
    // The upper bound is exclusive. With 10 levels this draws 1 to 8, and with three or fewer it
    // gives 1.
    return chance::Int(1, highestRandomLevel() + 1);
}

// A calendar level stands for its day and its missions, so no other level takes its place.
std::vector<int> LevelManager::standInsFor(int id, bool isCalendarLevel) const {
    std::vector<int> standIns;
    if (isCalendarLevel) return standIns;
    // The same range as pickRandomLevel, less the broken level: with 10 levels and id 4, it gives
    // 1, 2, 3, 5, 6, 7 and 8.
    for (int level = 1; level <= highestRandomLevel(); ++level) {
        if (level != id) standIns.push_back(level);
    }
    return standIns;
}

// Needs a non-empty list. Erasing the drawn level is what keeps its file from being tried twice in
// one build.
int LevelManager::drawStandIn(std::vector<int>& untried) {
    const auto drawn = untried.begin() + chance::Int(0, static_cast<int>(untried.size()));
    const int standIn = *drawn;
    untried.erase(drawn);
    return standIn;
}

void LevelManager::RestartLevel() {
    CreateLevel();
    _gameManager->OnGameRestart();
}

void LevelManager::onDebugLoadLevel(const DebugOptionsLoadLevelSignal& signal) {
    _gameManager->ChangeState(GameState::Start);
    CreateLevel(signal.Index);
}

void LevelManager::CreateLevel(int index) {
    // Tested before Destroy, so without regular levels the current object stays.
    if (levelCount() == 0) return;
    Destroy(GetActiveLevelObject());
    CreateNewLevel(index);
}

void LevelManager::CreateNewLevel(int index) {
    buildWhenClear(index, false, _pendingBuild.Renew());
}

int LevelManager::CreateCalendarLevel(int day) {
    // The day is settled first, so that the file and the returned day agree. If day 5 has a level,
    // its id is 1005.
    const int usedDay = _calendarRepository->DayOrRandom(day);
    Destroy(GetActiveLevelObject());
    buildWhenClear(kCalendarLevelBase + usedDay, true, _pendingBuild.Renew());
    return usedDay;
}

// Each file is tried at most once, and only after what the last broken one left is gone.
Task LevelManager::buildWhenClear(int id, bool isCalendarLevel, CancelToken token) {
    std::vector<int> untried = standInsFor(id, isCalendarLevel);
    int builtId = id;
    for (;;) {
        // The two conditions cover different roots: _currentLevel is the last finished level, and
        // IsClear speaks for a failed build, which never became _currentLevel.
        co_await Until([this] { return !_currentLevel && _levelLoader->IsClear(); }, token);
        _currentLevel = _levelLoader->LoadLevel(builtId);
        // A calendar level's list is empty from the start, so its first failure ends the loop.
        if (_currentLevel || untried.empty()) break;
        builtId = takeStandIn(id, untried);
    }
    if (_currentLevel) {
        announce(id, builtId, isCalendarLevel);
    } else {
        // A calendar day has no stand-in: its own error line has said all there is.
        if (!isCalendarLevel) logging::Warning("No level could be built in place of {}", ::LevelLoader::LevelName(id));
        OnBuildFailed.Invoke(isCalendarLevel);
    }
}

// The file is read again, since it may have been mended; while it is broken, a retry plays the same stand-in.
int LevelManager::takeStandIn(int id, std::vector<int>& untried) const {
    if (_standIn.For == id && std::erase(untried, _standIn.Level) > 0) return _standIn.Level;
    return drawStandIn(untried);
}

void LevelManager::announce(int id, int builtId, bool isCalendarLevel) {
    // The level numbers stay the broken level's, so the player goes on to the level after it.
    if (builtId != id) _standIn = {id, builtId};
    _currentLevel->LevelCreated(isCalendarLevel);
    // A calendar run starts without a click by the player, once LevelCreated has returned.
    if (isCalendarLevel) _signalBus->Fire<OnButtonStartClickedSignal>();
}

Ref<SceneObject> LevelManager::GetActiveLevelObject() const {
    return _currentLevel ? &_currentLevel->Object() : nullptr;
}

}  // namespace Corvane
