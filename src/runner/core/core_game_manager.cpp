/*
 * Connects the runner to the game's signals and services: signals arrive as calls to the virtual
 * level hooks, while spawning and despawning go on to the pools or the factory. Construct must run
 * before the other calls, since they use the services it stores. Dispose ends the subscriptions.
 */
#include "runner/core/core_game_manager.h"

#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "framework/levels/level_manager.h"
#include "platform/logging.h"
#include "platform/tween.h"
#include "runner/core/pool.h"

namespace quelbo::runner {

void CoreGameManager::Construct(Ref<SignalBus> signalBus, Ref<CoreObj::Factory> factory, Ref<PoolManager> pools,
                                Ref<Corvane::GameManager> gameFlow, Ref<Corvane::SaveManager> saveManager,
                                Ref<Corvane::UpgradeManager> upgradeManager, Ref<Corvane::LevelManager> levelManager) {
    signal = signalBus;
    _factoryCoreObj = factory;
    poolManager = pools;
    sGameManager = gameFlow;
    sSaveManager = saveManager;
    sUpgradeManager = upgradeManager;
    sLevelManager = levelManager;

    // The pointers name virtual methods, so the signals reach a subclass's overrides. Next and
    // retry share one hook, and so do completed and failed.
    signal->Subscribe<OnLevelStartedSignal>(this, &CoreGameManager::OnGameStart);
    signal->Subscribe<OnNextLevelButtonClickedSignal>(this, &CoreGameManager::OnLevelPreCreated);
    signal->Subscribe<OnRetryLevelButtonClickedSignal>(this, &CoreGameManager::OnLevelPreCreated);
    signal->Subscribe<OnLevelCreatedSignal>(this, &CoreGameManager::OnLevelCreated);
    signal->Subscribe<OnLevelCompletedSignal>(this, &CoreGameManager::OnGameOver);
    signal->Subscribe<OnLevelFailedSignal>(this, &CoreGameManager::OnGameOver);
}

void CoreGameManager::Dispose() {
    // Without Construct there is no bus, and nothing to unsubscribe from.
    if (!signal) return;
    signal->Unsubscribe<OnLevelStartedSignal, OnNextLevelButtonClickedSignal, OnRetryLevelButtonClickedSignal,
                        OnLevelCreatedSignal, OnLevelCompletedSignal, OnLevelFailedSignal>(this);
}

void CoreGameManager::SetGameOver(bool result) {
    result ? sGameManager->GameCompleted() : sGameManager->GameFailed();
}

int CoreGameManager::CurrentLevel() const {
    return sLevelManager->GetActiveLevelIndex();
}

void CoreGameManager::DeSpawn(const Ref<CoreObj>& coreObj, bool kill) {
    if (!kill) {
        poolManager->DeSpawn(coreObj);
    } else if (coreObj) {
        // Leaving the idle list comes first, so that Spawn cannot hand the object out again.
        // Tweens are killed for the component and for its object, which are separate targets. The
        // object is switched off, not destroyed.
        poolManager->RemoveObjectFromPool(coreObj->Object());
        coreObj->StopRoutines();
        tween::Kill(coreObj);
        tween::Kill(coreObj->Object());
        coreObj->Object().SetActive(false);
    }
}

void CoreGameManager::reportMissingComponent(const SceneObject& prefab) {
    logging::Error("CoreGameManager.Spawn -> '{}'prefabi icinde ilgili <CoreMono> bulunamadi!", prefab.Name());
}

Ref<SceneObject> CoreGameManager::spawn(const Ref<SceneObject>& prefab, const Ref<SceneObject>& parent, bool usePool) {
    if (usePool) return poolManager->Spawn(prefab, parent);
    // An instance made past the pool still gets its template's name from the factory, so DeSpawn
    // can later put it into the matching pool.
    const Ref<CoreObj> created = _factoryCoreObj->Create(prefab, parent);
    return created ? &created->Object() : nullptr;
}

}  // namespace quelbo::runner
