/*
 * Adds up the hits on a fracturing collectable until they reach ExplosionValue, then bursts it
 * once into loose pieces. Hits pay out money in proportion to their amount, and the burst pays
 * whatever remains, all into one money stack. The payout is capped at TotalMoney however the two
 * mix. The record class stores the limits and rates, not the progress made.
 */
#include "game/collectables/explode_collectable.h"

#include "common/signals/mission_signals.h"
#include "framework/sound/game_sounds.h"
#include "game/elements/money_stack.h"
#include "game/game_manager.h"
#include "platform/animator.h"
#include "platform/chance.h"
#include "platform/logging.h"
#include "platform/mesh.h"

namespace game {

void ExplodeCollectable::MoneyInfo::Describe(Fields<MoneyInfo>& fields) {
    fields.Add("DropMoneyMultiplerPerShoot", &MoneyInfo::DropMoneyMultiplerPerShoot)
        .Add("TotalMoney", &MoneyInfo::TotalMoney)
        .Add("DropMoneyDelay", &MoneyInfo::DropMoneyDelay);
}

void ExplodeCollectable::Describe(Fields<ExplodeCollectable>& fields) {
    fields.Add("ExplosionValue", &ExplodeCollectable::ExplosionValue)
        .Add("MoneyParams", &ExplodeCollectable::MoneyParams)
        .Add("HideObjectsAfterExplode", &ExplodeCollectable::HideObjectsAfterExplode)
        .Add("FractureForcePower", &ExplodeCollectable::FractureForcePower)
        .Add("_fracturePartsMesh", &ExplodeCollectable::_fracturePartsMesh)
        .Add("_fracturePartsHolder", &ExplodeCollectable::_fracturePartsHolder)
        .Add("_coverMesh", &ExplodeCollectable::_coverMesh);
}

void ExplodeCollectable::OnShooted(float amount, const Ref<Bullet>& bullet) {
    SphereCollectable::OnShooted(amount, bullet);
    if (amount <= 0) return;
    _explosionValue += amount;
    // With an ExplosionValue of 20, hits of 8 give 0.4, 0.8 and 1.2, so the third one bursts it. A
    // value of 0 means the first hit above zero does.
    const float ratio = ExplosionValue != 0 ? _explosionValue / static_cast<float>(ExplosionValue) : 1;
    logging::Verbose("explosionRatio {}", ratio);
    if (ratio >= 1 && !_isExploded) explode();
    // On the hit that bursts it, `explode` has already paid out the rest, so this adds nothing.
    dropMoney(MoneyParams.DropMoneyMultiplerPerShoot * amount);
}

void ExplodeCollectable::playSoundHitFromBullet() {
    GameSounds::HIT_TO_COLLECTABLE_WATERMELON();
}

void ExplodeCollectable::explode() {
    // Set first, as OnShooted checks it to keep the burst and its signal from happening twice.
    _isExploded = true;
    StopTakingShots();
    // An animator left running could go on posing the pieces that physics is about to move.
    FractureAnimator->SetEnabled(false);
    if (_coverMesh) _coverMesh->SetActive(false);
    // Switched on before the scattering, since a piece below an inactive parent would stay
    // inactive.
    if (_fracturePartsHolder) _fracturePartsHolder->SetActive(true);
    scatterPieces();
    PlayParticle("Explode");
    for (const Ref<SceneObject>& part : HideObjectsAfterExplode) part->SetActive(false);
    dropMoney(MoneyParams.TotalMoney);
    signal->Fire<WatermelonExplodedSignal>();
}

void ExplodeCollectable::scatterPieces() const {
    Dice& dice = chance::Cosmetic();
    for (const Ref<Mesh>& piece : _fracturePartsMesh) {
        const Ref<RigidBody> body = piece->GetComponent<RigidBody>();
        // A piece without a body is skipped whole and is not even switched on.
        if (!body) continue;
        piece->Object().SetActive(true);
        body->UseGravity = true;
        // A kinematic body does not react to impulses, so this comes before the push. With a
        // FractureForcePower of 5, the push on y lies between -5 and 1, mostly downwards.
        body->IsKinematic = false;
        body->AddImpulse(Vec3{dice.Between(-0.5f, 0.5f), dice.Between(-1, 0.2f), dice.Between(-0.2f, 0.2f)} *
                         FractureForcePower);
    }
}

void ExplodeCollectable::dropMoney(float amount) {
    // With a TotalMoney of 100 and 90 already paid, a request for 25 yields 10, and later ones
    // yield nothing.
    const float dropped = std::min(MoneyParams.TotalMoney - MoneyParams.currMoney, amount);
    if (dropped <= 0) return;
    MoneyParams.currMoney += dropped;
    // The first payout creates the stack at the object's place; later ones are added to it.
    if (_moneyStack) return _moneyStack->AddValue(dropped);
    _moneyStack = _ropeGame->SpawnMoneyStack(EMoneyStackId::EXPLODE, Object().Position(), dropped);
}

}  // namespace game

void CollectableExplodeData::Describe(Fields<CollectableExplodeData>& fields) {
    fields.Add("ExplosionValue", &CollectableExplodeData::ExplosionValue)
        .Add("DropMoneyPerShoot", &CollectableExplodeData::DropMoneyPerShoot)
        .Add("TotalMoney", &CollectableExplodeData::TotalMoney)
        .Require([](const CollectableExplodeData& data) { return data.TotalMoney <= game::MoneyStack::kMostMoney; },
                 "TotalMoney is more money than a level may hold");
}

void CollectableExplodeSL::loadOwn(game::ExplodeCollectable& melon) const {
    FracturingRecord::loadOwn(melon);
    melon.ExplosionValue = Data.ExplosionValue;
    // Multiplied by the amount of the hit, so it is a rate per unit: 2 pays 6 for a hit of 3.
    melon.MoneyParams.DropMoneyMultiplerPerShoot = Data.DropMoneyPerShoot;
    melon.MoneyParams.TotalMoney = Data.TotalMoney;
}

// Neither the money already paid nor the hits taken are stored, so a loaded record does not
// restore them.
void CollectableExplodeSL::saveOwn(const game::ExplodeCollectable& melon) {
    FracturingRecord::saveOwn(melon);
    Data.ExplosionValue = melon.ExplosionValue;
    Data.DropMoneyPerShoot = melon.MoneyParams.DropMoneyMultiplerPerShoot;
    Data.TotalMoney = melon.MoneyParams.TotalMoney;
}
