/*
 * Turns hits into knots of rope on one section of a collectable. A hit adds to a carried amount,
 * whose whole part is wound on by a coroutine, one knot per delay. New knots are placed by two
 * ranges, which either scatter them or let them advance step by step. The list of knots made so
 * far decides how much room is left and which knots can be hidden.
 */
#include "game/collectables/collectable_node.h"

#include "game/data/data_game.h"
#include "game/ropes/rope_skin.h"
#include "game/shooting/bullet_rope.h"
#include "platform/chance.h"
#include "runner/core/core_game_manager.h"

namespace game {

void Knot::Describe(Fields<Knot>& fields) {
    fields.Add("Rope", &Knot::Rope).Add("AnimTime", &Knot::AnimTime).Add("AnimDelay", &Knot::AnimDelay);
}

void Knot::SetLevel(int level, bool isGold) {
    // A level past the last rope leaves the knot as it was spawned, gold or not, and it does not
    // draw tight either.
    if (level >= std::ssize(_dataGame->Ropes.Items)) return;
    isGold ? Rope->EnableGoldSkin() : Rope->EnableSkin(level);
    Rope->SetAnimFrame(1, AnimTime, AnimDelay);
}

void CollectableNode::ClassRange::Describe(Fields<ClassRange>& fields) {
    fields.Add("Min", &ClassRange::Min)
        .Add("Max", &ClassRange::Max)
        .Add("DeltaChange", &ClassRange::DeltaChange)
        .Add("latest", &ClassRange::latest);
}

Vec3 CollectableNode::ClassRange::Generate() const {
    Dice& dice = chance::Cosmetic();
    return {dice.Between(Min.x, Max.x), dice.Between(Min.y, Max.y), dice.Between(Min.z, Max.z)};
}

Vec3 CollectableNode::ClassRange::Next() {
    // With DeltaChange and both Min and Max at 0.1 on y, the knots land at 0.1, 0.2 and 0.3,
    // counted from `latest`. Without it they all stay within Min and Max.
    return DeltaChange ? latest += Generate() : Generate();
}

void CollectableNode::Describe(Fields<CollectableNode>& fields) {
    fields.Add("Total", &CollectableNode::Total)
        .Add("KnotPrefab", &CollectableNode::KnotPrefab)
        .NeedsOn<Knot>("KnotPrefab", &CollectableNode::KnotPrefab)
        .AddOptional("KnotParent", &CollectableNode::KnotParent)
        .AddOptional("DeformObj", &CollectableNode::DeformObj)
        .Add("DeformScalePerKnot", &CollectableNode::DeformScalePerKnot)
        .Add("KnotAddDelay", &CollectableNode::KnotAddDelay)
        .Add("RangePos", &CollectableNode::RangePos)
        .Add("RangeRot", &CollectableNode::RangeRot);
}

void CollectableNode::Construct() {
    // The methods below use KnotParent without a check, so it has to be filled here first.
    if (!KnotParent) KnotParent = Object();
    KnotPrefab->SetActive(false);
}

void CollectableNode::OnDisable() {
    CoreMono::OnDisable();
    _winding.Cancel();
}

void CollectableNode::Hit(float amount, const Ref<BulletRope>& bullet) {
    // Only knots already made count against the room, which fits, as Renew drops those still to
    // come. Three hits of 0.4 carry 0.4, then 0.8, then 1.2: one knot, and 0.2 is kept.
    _carried += std::min(static_cast<float>(Total - KnotCount()), amount);
    // Leaves before Renew, so a hit too small for a knot does not cut short a winding in progress.
    if (_carried < 1) return;
    const float whole = std::floor(_carried);
    _carried -= whole;
    // The look is read now: the bullet goes back to its pool, and may fly again, before the last knot is made.
    wind(static_cast<int>(whole), bullet ? bullet->GetLevel() : 0, bullet && bullet->GoldMode(), _winding.Renew());
}

Vec3 CollectableNode::GetEmptyKnotPos() const {
    return _items.empty() ? KnotParent->Position() : _items.back()->Object().Position();
}

void CollectableNode::HideKnots(int count) {
    constexpr int kKeptAtEachEnd = 3;
    for (int i = _currentHideKnot; i < _currentHideKnot + count; ++i) {
        // Of 10 knots only 4, 5 and 6 can be hidden. The upper bound also keeps the index inside
        // the list when `count` runs past its end.
        if (i > kKeptAtEachEnd && i < KnotCount() - kKeptAtEachEnd) _items[i]->Object().SetActive(false);
    }
    _currentHideKnot += count;
}

// The first knot appears at once, before any wait. Cancelling the token drops the rest.
Task CollectableNode::wind(int count, int level, bool isGold, CancelToken token) {
    for (int i = 0; i < count; ++i) {
        createKnot()->SetLevel(level, isGold);
        if (DeformObj)
            DeformObj->SetLocalScale(DeformObj->LocalScale() + DeformScalePerKnot * static_cast<float>(count));
        co_await RealDelay(KnotAddDelay, token);
    }
}

Ref<Knot> CollectableNode::createKnot() {
    const Ref<Knot> knot = _gameManager->Spawn<Knot>(KnotPrefab, KnotParent);
    SceneObject& object = knot->Object();
    // The scale, position and angles that follow are local, so the parent has to be in place
    // before they are set.
    object.SetParent(KnotParent);
    object.SetLocalScale(KnotPrefab->LocalScale());
    object.SetLocalPosition(RangePos.Next());
    object.SetLocalEuler(RangeRot.Next());
    _items.push_back(knot);
    return knot;
}

}  // namespace game
