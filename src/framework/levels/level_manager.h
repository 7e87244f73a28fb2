#pragma once

#include "platform/event.h"
#include "platform/fields.h"
#include "platform/service.h"
#include "platform/task.h"

class BattlePassKeyManager;
class CalendarLevelRepository;
class LevelLoader;
class SignalBus;
struct DebugOptionsLoadLevelSignal;

namespace race {
class RaceEventManager;
}

namespace Corvane {

class GameManager;
class IAdvertisement;
class LevelPrefab;
class SaveManager;

class LevelContainerData : public Asset {
public:
    static void Describe(Fields<LevelContainerData>& fields);
    static Ref<LevelContainerData> Load();

    /// Only the count matters: the regular levels are numbered from 1 to it.
    std::vector<std::string> Levels;
    /// Where the level writer puts its files, within the content folder. Content is read from its own folder, which has
    /// no asset root above its resources, so the path starts at "resources".
    std::string folderPath = "resources/Levels/JSON";
};

/// Decides which level comes next and has it built. A build waits for the old level to be gone, so the new one is
/// announced in a later frame; of several requests in that time, the last is built. A regular level whose file
/// cannot be built gives way to one drawn as after the last level, while the level numbers stay its own.
class LevelManager : public Service {
public:
    static constexpr const char* KEY_LEVEL = "Level";
    static constexpr const char* KEY_ENDLESS_LEVEL = "EndlessLevel";
    /// A calendar level's file is numbered by its day plus this.
    static constexpr int kCalendarLevelBase = 1000;

    void Construct(Ref<SignalBus> signalBus, Ref<SaveManager> saveManager, Ref<GameManager> gameManager,
                   Ref<IAdvertisement> advertisement, Optional<BattlePassKeyManager> keyManager,
                   Optional<race::RaceEventManager> raceManager);
    void Initialize() override;

    /// Goes on to the next level; after the last, to a random earlier one.
    void LoadLevel();
    /// Jumps to a level number and saves it. False when that is no regular level: then a random one is built, and
    /// the player's count goes on from the number, or from 1 when it is below that.
    bool LoadLevel(int levelIndex);
    void RestartLevel();

    /// Rebuilds the current regular level.
    void CreateLevel() { CreateLevel(_currentLevelIndex); }
    /// Leaves the level numbers as they are.
    void CreateLevel(int index);
    /// Builds a day's level and starts its run. Returns the day used: a random one when `day` has no level.
    int CreateCalendarLevel(int day);
    /// These build as soon as someone else has removed the current level.
    void CreateNewLevel() { CreateNewLevel(_currentLevelIndex); }
    void CreateNewLevel(int index);

    /// The regular level that the player is on; when its file is broken, another was built in its place.
    int GetActiveLevelIndex() const { return _currentLevelIndex; }
    /// The number that the player sees; it never wraps.
    int GetEndlessLevelIndex() const { return _endlessLevelIndex; }
    /// Both are empty between two levels.
    Ref<LevelPrefab> GetActiveLevelPrefab() const { return _currentLevel; }
    Ref<SceneObject> GetActiveLevelObject() const;
    Ref<LevelContainerData> GetLevelContainer() const { return _levelContainer; }
    Ref<CalendarLevelRepository> GetCalendarRepository() const { return _calendarRepository; }

    Ref<::LevelLoader> LevelLoader() const { return _levelLoader; }
    void SetLevelLoader(Ref<::LevelLoader> levelLoader) { _levelLoader = levelLoader; }

    /// A build ended without a level: its file, and every one that could stand in for it, were broken. True for a
    /// calendar level, which nothing stands in for.
    Event<bool> OnBuildFailed;

private:
    int levelCount() const { return static_cast<int>(_levelContainer->Levels.size()); }
    bool isRegularLevel(int levelIndex) const { return levelIndex >= 1 && levelIndex <= levelCount(); }
    int highestRandomLevel() const { return std::max(1, levelCount() - kLastLevelsNotDrawn); }
    int pickRandomLevel() const;
    std::vector<int> standInsFor(int id, bool isCalendarLevel) const;
    int takeStandIn(int id, std::vector<int>& untried) const;
    static int drawStandIn(std::vector<int>& untried);
    void loadSavedNumbers();
    void moveTo(int levelIndex, int endlessLevelIndex);
    void onDebugLoadLevel(const DebugOptionsLoadLevelSignal& signal);
    Task buildWhenClear(int id, bool isCalendarLevel, CancelToken token);
    void announce(int id, int builtId, bool isCalendarLevel);

    /// The random pick never lands on the last levels, which the player has just been through.
    static constexpr int kLastLevelsNotDrawn = 2;

    Ref<SignalBus> _signalBus;
    Ref<SaveManager> _saveManager;
    Ref<GameManager> _gameManager;
    Ref<::LevelLoader> _levelLoader;
    Ref<LevelContainerData> _levelContainer;
    Ref<CalendarLevelRepository> _calendarRepository;
    Ref<LevelPrefab> _currentLevel;
    CancelSource _pendingBuild;
    /// The level last built in place of a broken one.
    struct StandIn {
        int For = 0;
        int Level = 0;
    } _standIn;
    int _currentLevelIndex = 1;
    int _endlessLevelIndex = 1;
};

}  // namespace Corvane
