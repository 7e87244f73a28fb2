#include "game/collectables/collect_object.h"

#include "game/data/data_game.h"
#include "platform/clocks.h"
#include "platform/mesh.h"

namespace game {

void CollectObject::OnCreate() {
    _mesh = GetComponent<Mesh>();
    _collider = GetComponent<Collider>();
}

void CollectObject::OnUpdate() {
    if (_isRiding) Object().Move(kForward * _dataGame->Conveyor.ZSpeed * clocks::Delta());
}

void CollectObject::SetType(ECollectType type) {
    if (_collider) _collider->IsTrigger = true;
    if (type == ECollectType::UIBAR) return DestroySelf();
    // A collectable that dies switches off every collider below it, and without one this could not be caught.
    setEnableColliders(true);
    _isRiding = true;
}

void CollectObject::ChangeMaterial(const Ref<Material>& material) {
    if (_mesh) _mesh->SetMaterial(material);
}

void CollectObject::setEnableColliders(bool isEnabled) {
    if (_collider) _collider->SetEnabled(isEnabled);
}

}  // namespace game
