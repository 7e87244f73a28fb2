/*
 * Winds the knots of incoming hits onto a row of nodes, in order. One index holds the progress:
 * creation sets it to the first node, a hit moves it on when the current node is full, and past
 * the end it marks the object as filled.
 */
#include "game/collectables/node_base_collectable.h"

#include "framework/sound/game_sounds.h"
#include "game/collectables/collectable_node.h"
#include "game/data/data_game.h"
#include "game/shooting/bullet_rope.h"

namespace game {

void NodeBaseCollectable::Describe(Fields<NodeBaseCollectable>& fields) {
    fields.Add("MaxRope", &NodeBaseCollectable::MaxRope)
        .Add("Nodes", &NodeBaseCollectable::Nodes)
        .Add("AutoHideBehindKnots", &NodeBaseCollectable::AutoHideBehindKnots);
}

void NodeBaseCollectable::OnCreate() {
    Collectable::OnCreate();
    moveToNode(0);
    prepare();
}

Vec3 NodeBaseCollectable::GetBulletTarget() const {
    const Ref<CollectableNode> node = currentNode();
    return node ? node->GetEmptyKnotPos() : Object().Position();
}

void NodeBaseCollectable::OnShooted(float amount, const Ref<Bullet>& bullet) {
    Collectable::OnShooted(amount, bullet);
    if (!currentNode()) return;
    // Fullness is tested before the knots are added, so the hit that fills a node stays on it and
    // the next one moves on. Past the last node that move calls onFilled, and later hits stop at
    // the check above.
    if (currentNode()->IsFull()) moveToNode(_currNodeIndex + 1);
    if (!currentNode()) return onFilled();

    const DataGame::ClassKnots& knots = _dataGame->Knots;
    // With PerKnotPower 2 and a cap of 4, an amount of 5 winds 2.5 knots and 20 winds 4.
    const float count = std::min(amount / knots.PerKnotPower, static_cast<float>(knots.MaxKnotCountPerShot));
    currentNode()->Hit(count, bullet.As<BulletRope>());
}

void NodeBaseCollectable::playSoundHitFromBullet() {
    GameSounds::HIT_TO_COLLECTABLE_STICK();
}

void NodeBaseCollectable::prepare() {
    // The cast keeps the division signed, as MaxRope starts at -1. It rounds down: 10 knots on 3
    // nodes give 3 each.
    for (const Ref<CollectableNode>& node : Nodes) node->Total = MaxRope / static_cast<int>(Nodes.size());
}

Ref<CollectableNode> NodeBaseCollectable::currentNode() const {
    return _currNodeIndex < Nodes.size() ? Nodes[_currNodeIndex] : nullptr;
}

void NodeBaseCollectable::moveToNode(size_t index) {
    _currNodeIndex = index;
    if (const Ref<CollectableNode> node = currentNode()) node->Reset();
}

}  // namespace game
