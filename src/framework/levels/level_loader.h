#pragma once

#include "framework/levels/saveable_level_object.h"

class SignalBus;

namespace Corvane {
class LevelManager;
class LevelPrefab;
}  // namespace Corvane

/// Turns a level's file into a root object with all its elements.
class LevelLoader : public Service {
public:
    /// Of a level's root object and, with ".json", of its file.
    static std::string LevelName(int id) { return "Level_" + std::to_string(id); }
    /// Throws ContentError when there is no such level file.
    static std::string LoadResourceString(std::string path);

    LevelLoader(Ref<Corvane::LevelManager> levelManager, Ref<LevelLoaderPrefabSettings> prefabSettings,
                Ref<SignalBus> signalBus);
    /// Asks for the first level.
    void Initialize() override;

    /// The caller announces the level. A broken one is logged, told to the player, and gives an empty result; what
    /// was built of it is removed at the end of the frame.
    Ref<Corvane::LevelPrefab> LoadLevel(int id);
    /// Builds and announces level `ID`.
    void LoadLevel();
    /// False until the root of a build that failed is gone.
    bool IsClear() const { return !_unfinishedRoot; }

    /// The file that was read last.
    const LevelSaveContainer& GetSaveContainer() const { return _levelSaveContainer; }

    int ID = 0;

private:
    Ref<Corvane::LevelPrefab> build(const std::string& name);

    Ref<Corvane::LevelManager> _levelManager;
    Ref<LevelLoaderPrefabSettings> _levelLoaderPrefabSettings;
    Ref<SignalBus> _signalBus;
    LevelSaveContainer _levelSaveContainer;
    /// Set while a build runs, and after one that failed until its removal has taken effect.
    Ref<SceneObject> _unfinishedRoot;
};
