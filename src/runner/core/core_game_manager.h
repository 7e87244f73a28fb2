#pragma once

#include "framework/flow/game_manager.h"
#include "runner/core/core_obj.h"

namespace Corvane {
class LevelManager;
class SaveManager;
class UpgradeManager;
}  // namespace Corvane

namespace quelbo::runner {

class PoolManager;

/// What runner objects ask of the game: its state, the end of the run, and instances of templates.
class CoreGameManager : public Component, public IInitializable, public IDisposable {
public:
    void Construct(Ref<SignalBus> signalBus, Ref<CoreObj::Factory> factory, Ref<PoolManager> pools,
                   Ref<Corvane::GameManager> gameFlow, Ref<Corvane::SaveManager> saveManager,
                   Ref<Corvane::UpgradeManager> upgradeManager, Ref<Corvane::LevelManager> levelManager);
    void Initialize() override {}
    void Dispose() override;

    /// Next or retry was tapped; the old level is about to go.
    virtual void OnLevelPreCreated() {}
    virtual void OnLevelCreated() {}
    virtual void OnGameStart() {}
    virtual void OnGameOver() {}
    /// Ends the run as completed, or as failed.
    virtual void SetGameOver(bool result = true);

    Corvane::GameState GetState() const { return sGameManager->GetState(); }
    int CurrentLevel() const;

    /// A reused instance keeps the parent and the pose that it was put back with: the caller places it.
    /// Empty, with a logged error, when the template has no T.
    template <class T>
    Ref<T> Spawn(const Ref<SceneObject>& prefab, const Ref<SceneObject>& parent = {}, bool usePool = true) {
        if (!prefab->GetComponent<T>()) {
            reportMissingComponent(*prefab);
            return nullptr;
        }
        const Ref<SceneObject> instance = spawn(prefab, parent, usePool);
        return instance ? instance->GetComponent<T>() : nullptr;
    }

    /// Puts the object back into its pool or, with `kill`, retires it for good.
    void DeSpawn(const Ref<CoreObj>& coreObj, bool kill = false);

protected:
    Ref<SignalBus> signal;
    Ref<PoolManager> poolManager;
    Ref<Corvane::GameManager> sGameManager;
    Ref<Corvane::SaveManager> sSaveManager;
    Ref<Corvane::UpgradeManager> sUpgradeManager;
    Ref<Corvane::LevelManager> sLevelManager;

private:
    static void reportMissingComponent(const SceneObject& prefab);
    Ref<SceneObject> spawn(const Ref<SceneObject>& prefab, const Ref<SceneObject>& parent, bool usePool);

    Ref<CoreObj::Factory> _factoryCoreObj;
};

}  // namespace quelbo::runner
