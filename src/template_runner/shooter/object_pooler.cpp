/*
 * Fills a pool with inactive copies of the configured templates when it is created, and hands them
 * out by tag. Being inactive is the only mark of a free copy, so a caller takes one by activating
 * it and gives it back by deactivating it.
 */
#include "template_runner/shooter/object_pooler.h"

void ObjectPoolItem::Describe(Fields<ObjectPoolItem>& fields) {
    fields.Add("objectToPool", &ObjectPoolItem::objectToPool)
        .Add("amountToPool", &ObjectPoolItem::amountToPool)
        .Add("shouldExpand", &ObjectPoolItem::shouldExpand);
}

void ObjectPooler::Describe(Fields<ObjectPooler>& fields) {
    fields.Add("itemsToPool", &ObjectPooler::itemsToPool);
}

void ObjectPooler::OnCreate() {
    for (const ObjectPoolItem& item : itemsToPool) {
        for (int i = 0; i < item.amountToPool; ++i) addCopy(item, Object());
    }
}

Ref<SceneObject> ObjectPooler::GetPooledObject(std::string_view tag) {
    for (const Ref<SceneObject>& object : pooledObjects) {
        // The copy goes out still inactive, so until the caller activates it, a second request
        // with the same tag gets the same one.
        if (object && !object->IsActive() && object->Tag() == tag) return object;
    }
    const auto item =
        std::ranges::find_if(itemsToPool, [tag](const auto& it) { return it.objectToPool->Tag() == tag; });
    // A copy made on demand joins the pool as well, so the pool keeps its new size.
    return item != itemsToPool.end() && item->shouldExpand ? addCopy(*item, nullptr) : nullptr;
}

void ObjectPooler::RemovePooledObject(Ref<SceneObject> object) {
    std::erase(pooledObjects, object);
    Destroy(object);
}

Ref<SceneObject> ObjectPooler::addCopy(const ObjectPoolItem& item, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> copy = Instantiate(item.objectToPool, parent);
    copy->SetActive(false);
    pooledObjects.push_back(copy);
    return copy;
}

void Pooler::OnCreate() {
    MonoSingleton::OnCreate();
    _shooterObjectPool = Object().GetComponentInChildren<::ShooterObjectPool>();
}
