/*
 * Ties an object to the level signals and to its pool. The factory stamps each instance with its
 * template's name; DestroySelf waits, then hands the object to the game manager, whose pools are
 * found by that name. Construct must come before DestroySelf, as it supplies the manager.
 */
#include "runner/core/core_obj.h"

#include "common/signals/level_signals.h"
#include "runner/core/core_game_manager.h"

namespace quelbo::runner {

Ref<CoreObj> CoreObj::FactoryImplemantation::Create(const Ref<SceneObject>& prefab, const Ref<SceneObject>& parent) {
    const std::string name = PrefabNameOf(*prefab);
    const Ref<SceneObject> instance = Instantiate(prefab);
    instance->SetParent(parent);
    // From a template named Coin, an instance with id 42 is called Coin42, while its prefabName
    // stays Coin.
    instance->SetName(name + std::to_string(instance->Id()));
    // Every CoreObj on the instance gets the name, because DeSpawn may be given any of them and
    // reads the name from that one.
    for (const Ref<CoreObj>& part : instance->GetComponents<CoreObj>()) part->prefabName = name;
    return instance->GetComponent<CoreObj>();
}

void CoreObj::Describe(Fields<CoreObj>& fields) {
    fields.Add("IsInited", &CoreObj::IsInited);
}

std::string CoreObj::PrefabNameOf(const SceneObject& prefab) {
    const Ref<CoreObj> core = prefab.GetComponent<CoreObj>();
    return core && !core->prefabName.empty() ? core->prefabName : prefab.Name();
}

void CoreObj::Construct(Ref<SignalBus> signalBus, Ref<CoreGameManager> gameManager) {
    signal = signalBus;
    _gameManager = gameManager;
    signal->Subscribe<OnLevelCreatedSignal>(this, &CoreObj::OnLevelCreated);
    signal->Subscribe<OnLevelStartedSignal>(this, &CoreObj::OnGameStart);
    signal->Subscribe<OnLevelFailedSignal>(this, &CoreObj::OnGameOver);
    signal->Subscribe<OnLevelCompletedSignal>(this, &CoreObj::OnGameOver);
}

void CoreObj::Dispose() {
    if (!signal) return;
    signal->Unsubscribe<OnLevelCreatedSignal>(this, &CoreObj::OnLevelCreated);
    signal->Unsubscribe<OnLevelStartedSignal>(this, &CoreObj::OnGameStart);
    signal->Unsubscribe<OnLevelFailedSignal>(this, &CoreObj::OnGameOver);
    signal->Unsubscribe<OnLevelCompletedSignal>(this, &CoreObj::OnGameOver);
}

void CoreObj::DestroySelf(float delay) {
    // Renew cancels the token of an earlier call, so only the latest wait can end in a despawn.
    despawnAfter(delay, cts.Renew());
}

Task CoreObj::despawnAfter(float delay, CancelToken token) {
    co_await RealDelay(delay, token);
    _gameManager->DeSpawn(this);
}

}  // namespace quelbo::runner
