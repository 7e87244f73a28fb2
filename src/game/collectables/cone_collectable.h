#pragma once

#include "game/collectables/node_base_collectable.h"

namespace game {

/// Turns a step further with every hit, as if the rope spun it.
class ConeCollectable : public NodeBaseCollectable {
public:
    static void Describe(Fields<ConeCollectable>& fields);

    Ref<SceneObject> RotateObject;
    float RotateAnimDuration = 0;
    float RotateValuePerHit = 0;

protected:
    void OnShooted(float amount, const Ref<Bullet>& bullet) override;
    void playSoundHitFromBullet() override;

private:
    int _hitCount = 0;
};

}  // namespace game

class CollectableConeSL : public KnottedRecord<game::ConeCollectable> {};
