#pragma once

#include "game/collectables/node_base_collectable.h"

class Animator;

namespace game {

/// A figure that sets off when the runner comes near, and slows down as it is tied up.
class CharCollectable : public NodeBaseCollectable {
public:
    static void Describe(Fields<CharCollectable>& fields);

    void OnUpdate() override;
    void DestroySelf() override;

    /// Along its own forward axis.
    float DefaultForwardSpeed = 1;
    float EnableForwardWhenPlayerCloseTo = 10;
    /// A value above entry i puts the figure into state i + 1.
    std::vector<int> RopeCountsOfStates;
    /// Its "State" is set with every hit.
    Ref<Animator> animator;

protected:
    void OnShooted(float amount, const Ref<Bullet>& bullet) override;
    void playSoundHitFromBullet() override;
    void prepare() override;

private:
    float _speed = 0;
    int _state = 0;
};

}  // namespace game

struct CollectableCharData : game::CollectableSaveData {
    static void Describe(Fields<CollectableCharData>& fields);

    float DefaultForwardSpeed = 0;
};

class CollectableCharSL : public CollectableRecord<game::CharCollectable, CollectableCharData> {
    void loadOwn(game::CharCollectable& figure) const override;
    void saveOwn(const game::CharCollectable& figure) override;
};
