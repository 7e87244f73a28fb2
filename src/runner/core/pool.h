#pragma once

#include <deque>

#include "runner/core/core_obj.h"

template <class T>
class Factory;

namespace quelbo::runner {

/// The idle instances of one template; the one that has been idle longest is reused first.
class Pool {
public:
    using Factory = ::Factory<Pool>;

    explicit Pool(Ref<CoreObj::Factory> factory) : _factoryCoreObj(std::move(factory)) {}

    Ref<SceneObject> Spawn(const Ref<SceneObject>& prefab, const Ref<SceneObject>& parent);
    /// An instance that is already idle is left alone.
    void DeSpawn(const Ref<SceneObject>& item);
    void Remove(const Ref<SceneObject>& item) { std::erase(listCache, item); }
    /// Forgets the idle instances without destroying them.
    void ClearCacheList() { listCache.clear(); }

    std::deque<Ref<SceneObject>> listCache;

private:
    Ref<SceneObject> takeOldest();

    Ref<CoreObj::Factory> _factoryCoreObj;
};

/// A pool for each template name, so templates that differ need names that differ. Whenever a level has been built,
/// the idle instances are destroyed.
class PoolManager : public Service {
public:
    PoolManager(Ref<Pool::Factory> factPool, Ref<SignalBus> signal);

    Ref<SceneObject> Spawn(const Ref<SceneObject>& prefab, const Ref<SceneObject>& parent);
    /// These two are false for an object that no longer exists.
    virtual bool DeSpawn(const Ref<CoreObj>& coreObj);
    virtual bool RemoveObjectFromPool(const Ref<SceneObject>& object);

private:
    Pool& poolNamed(const std::string& name);
    void onLevelCreated();

    Ref<Pool::Factory> _factPool;
    std::map<std::string, std::unique_ptr<Pool>> _pools;
};

}  // namespace quelbo::runner
