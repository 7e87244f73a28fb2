/*
 * Keeps despawned instances for reuse, in pools by template name. PoolManager finds or creates the
 * pool for a name, and the pool supplies its oldest idle instance or has the factory make one.
 * Instances in use are not listed until they are despawned.
 */
#include "runner/core/pool.h"

#include "common/signals/level_signals.h"
#include "platform/container.h"
#include "platform/logging.h"
#include "platform/tween.h"

namespace quelbo::runner {

Ref<SceneObject> Pool::Spawn(const Ref<SceneObject>& prefab, const Ref<SceneObject>& parent) {
    Ref<SceneObject> instance = takeOldest();
    if (!instance) {
        // The factory returns nothing for a template without a CoreObj, and its result is
        // dereferenced below.
        if (!prefab->GetComponent<CoreObj>()) {
            logging::Error("ERROR -> the prefab to be create doesnt doesnt have <CoreObj> class. (quelbo)");
            return nullptr;
        }
        instance = _factoryCoreObj->Create(prefab, parent)->Object();
    }
    instance->SetActive(true);
    return instance;
}

void Pool::DeSpawn(const Ref<SceneObject>& item) {
    // A second entry for one instance would let two Spawn calls hand out the same object.
    if (!item || std::ranges::find(listCache, item) != listCache.end()) return;
    // It is listed before it is switched off, so a DeSpawn of the same item from its own OnDisable
    // or OnDeSpawn finds it here and returns.
    listCache.push_back(item);
    item->SetActive(false);
    for (const Ref<CoreObj>& part : item->GetComponents<CoreObj>()) part->OnDeSpawn();
}

Ref<SceneObject> Pool::takeOldest() {
    if (listCache.empty()) return nullptr;
    const Ref<SceneObject> oldest = listCache.front();
    listCache.pop_front();
    return oldest;
}

PoolManager::PoolManager(Ref<Pool::Factory> factPool, Ref<SignalBus> signal) : _factPool(std::move(factPool)) {
    signal->Subscribe<OnLevelCreatedSignal>(this, &PoolManager::onLevelCreated);
}

Ref<SceneObject> PoolManager::Spawn(const Ref<SceneObject>& prefab, const Ref<SceneObject>& parent) {
    return poolNamed(CoreObj::PrefabNameOf(*prefab)).Spawn(prefab, parent);
}

bool PoolManager::DeSpawn(const Ref<CoreObj>& coreObj) {
    if (coreObj) poolNamed(coreObj->prefabName).DeSpawn(coreObj->Object());
    return bool(coreObj);
}

bool PoolManager::RemoveObjectFromPool(const Ref<SceneObject>& object) {
    if (!object) return false;
    const Ref<CoreObj> coreObj = object->GetComponent<CoreObj>();
    if (coreObj) poolNamed(coreObj->prefabName).Remove(object);
    return true;
}

Pool& PoolManager::poolNamed(const std::string& name) {
    // An unknown name gets an empty entry, which the factory then fills. The returned reference
    // holds until onLevelCreated clears the map.
    std::unique_ptr<Pool>& pool = _pools[name];
    if (!pool) pool = _factPool->Create();
    return *pool;
}

void PoolManager::onLevelCreated() {
    for (const auto& [name, pool] : _pools) {
        // Instances still in use are not listed and survive; when one is put back later, poolNamed
        // makes a new pool for it.
        for (const Ref<SceneObject>& idle : pool->listCache) {
            tween::Kill(idle);
            Destroy(idle);
        }
    }
    _pools.clear();
}

}  // namespace quelbo::runner
