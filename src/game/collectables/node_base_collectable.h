#pragma once

#include "game/collectables/collectable.h"

namespace game {

class CollectableNode;

/// Hits wind knots onto its nodes, one node after another. It is filled by the first hit after the last one is full.
class NodeBaseCollectable : public Collectable {
public:
    static void Describe(Fields<NodeBaseCollectable>& fields);

    void OnCreate() override;
    void OnLevelCreated() override { prepare(); }
    Vec3 GetBulletTarget() const override;

    /// The knots of all nodes together.
    int MaxRope = -1;
    std::vector<Ref<CollectableNode>> Nodes;
    bool AutoHideBehindKnots = false;

protected:
    void OnShooted(float amount, const Ref<Bullet>& bullet) override;
    void playSoundHitFromBullet() override;

    /// Works out what follows from the settings: at creation, which is all that a clone gets, and again once the level
    /// file has set them.
    virtual void prepare();

private:
    /// Empty once it is filled.
    Ref<CollectableNode> currentNode() const;
    void moveToNode(size_t index);

    size_t _currNodeIndex = 0;
};

class StickCollectable : public NodeBaseCollectable {};

}  // namespace game

/// The record class of a kind whose MaxRope the level file sets.
template <class Element, class Record = game::CollectableSaveData>
class KnottedRecord : public CollectableRecord<Element, Record> {
protected:
    void loadOwn(Element& element) const override {
        CollectableRecord<Element, Record>::loadOwn(element);
        element.MaxRope = this->Data.MaxRope;
    }
    void saveOwn(const Element& element) override {
        CollectableRecord<Element, Record>::saveOwn(element);
        this->Data.MaxRope = element.MaxRope;
    }
};

struct CollectableStickData : game::CollectableSaveData {};

class CollectableStickSL : public KnottedRecord<game::StickCollectable, CollectableStickData> {};
class CollectableGrillSL : public KnottedRecord<game::NodeBaseCollectable> {};
class CollectableHandSL : public KnottedRecord<game::NodeBaseCollectable> {};
