#pragma once

#include "common/utilities/mono_singleton.h"

struct ObjectPoolItem {
    static void Describe(Fields<ObjectPoolItem>& fields);

    Ref<SceneObject> objectToPool;
    int amountToPool = 0;
    bool shouldExpand = false;
};

/// Keeps copies of templates, found by their tag. An inactive one is free.
class ObjectPooler : public Component {
public:
    static void Describe(Fields<ObjectPooler>& fields);

    /// Empty when all are in use and the pool may not grow.
    Ref<SceneObject> GetPooledObject(std::string_view tag);
    void RemovePooledObject(Ref<SceneObject> object);

    std::vector<ObjectPoolItem> itemsToPool;
    std::vector<Ref<SceneObject>> pooledObjects;

private:
    void OnCreate() override;
    Ref<SceneObject> addCopy(const ObjectPoolItem& item, const Ref<SceneObject>& parent);
};

class ShooterObjectPool : public ObjectPooler {};

class Pooler : public MonoSingleton<Pooler> {
public:
    Ref<::ShooterObjectPool> ShooterObjectPool() const { return _shooterObjectPool; }

private:
    void OnCreate() override;

    Ref<::ShooterObjectPool> _shooterObjectPool;
};
