/*
 * Adds a fracture animation to node collectables and stores its speed with them. A hit goes
 * through OnShooted into crack, while the record classes copy FractureSpeed between the object and
 * its level data.
 */
#pragma once

#include "game/collectables/node_base_collectable.h"

class Animator;

namespace game {

/// Cracks a little further with every hit, which lets its fracture animation run for a moment.
class SphereCollectable : public NodeBaseCollectable {
public:
    static void Describe(Fields<SphereCollectable>& fields);
    void OnDisable() override;

    float FractureSpeed = 0.5f;
    /// Its "Speed" must be 0 at rest.
    Ref<Animator> FractureAnimator;

protected:
    void OnShooted(float amount, const Ref<Bullet>& bullet) override;
    void playSoundHitFromBullet() override;

private:
    Task crack(CancelToken token);

    // Kept as a member so that OnDisable can reach a crack that an earlier hit started.
    CancelSource _cracking;
};

}  // namespace game

struct CollectableSphereData : game::CollectableSaveData {
    static void Describe(Fields<CollectableSphereData>& fields);

    float FractureSpeed = 0;
};

// Serves kinds whose Element and Record both have a FractureSpeed. Both overrides must call
// KnottedRecord first or last, but never skip it, or MaxRope would be neither loaded nor saved.
template <class Element, class Record>
class FracturingRecord : public KnottedRecord<Element, Record> {
protected:
    void loadOwn(Element& element) const override {
        KnottedRecord<Element, Record>::loadOwn(element);
        element.FractureSpeed = this->Data.FractureSpeed;
    }
    void saveOwn(const Element& element) override {
        KnottedRecord<Element, Record>::saveOwn(element);
        this->Data.FractureSpeed = element.FractureSpeed;
    }
};

class CollectableSphereSL : public FracturingRecord<game::SphereCollectable, CollectableSphereData> {};
