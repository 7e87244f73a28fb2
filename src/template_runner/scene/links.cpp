/*
 * Joins shots, gates, the boss, collectables and skins through small components, each of which
 * looks up its neighbour on the same object. A shot's power is passed on to a gate or a boss,
 * while a collectable's hits are only counted and become experience when its OnCollected event
 * comes. The skin's component has no event to wait for and copies its leader each frame.
 */
#include "template_runner/scene/links.h"

#include "common/utilities/runner_utilities.h"
#include "framework/evolve/evolve_manager.h"
#include "framework/gates/gate.h"
#include "platform/animator.h"
#include "platform/canvas/label.h"
#include "template_runner/props/collectable.h"
#include "template_runner/props/effects.h"
#include "template_runner/props/level_end_boss_controller.h"
#include "template_runner/shooter/shooter_object.h"
#include "template_runner/tags.h"

void GateShots::OnTriggerEnter(Collider& other) {
    if (const auto shot = other.GetComponent<ShooterObject>())
        GetComponent<Corvane::Gate>()->AddGateValue(shot->Power(), true);
}

void BossShots::Describe(Fields<BossShots>& fields) {
    fields.Add("_hitOffset", &BossShots::_hitOffset).Add("_defeatParticle", &BossShots::_defeatParticle);
}

void BossShots::OnTriggerEnter(Collider& other) {
    const auto shot = other.GetComponent<ShooterObject>();
    if (!shot) return;
    const auto boss = GetComponent<LevelEndBossController>();
    // The hit is dealt before the health is read below, so the shot that takes the last of it also
    // starts the defeat.
    boss->Hit(shot->Power(), Object().Position() + _hitOffset);
    shot->Destroy();
    if (boss->CurrentHP() > 0) return;
    // Shots may still arrive while the boss shrinks, and each hit at zero health would fire
    // BossKilledSignal again.
    GetComponent<Collider>()->SetEnabled(false);
    _defeatParticle->Play();
    // The effect is detached before the shrinking starts, or it would shrink too. A Duration of 2
    // and a Life.y of 1.5 keep it for 3.5 seconds.
    LeaveBehind(_defeatParticle, _defeatParticle->Duration + _defeatParticle->Life.y);
    RunnerUtilities::DestroyScale(Object());
}

void CollectablePrize::Describe(Fields<CollectablePrize>& fields) {
    fields.Add("_expPerHit", &CollectablePrize::_expPerHit)
        .Add("_countText", &CollectablePrize::_countText)
        .Add("_hitParticle", &CollectablePrize::_hitParticle);
}

void CollectablePrize::OnCreate() {
    GetComponent<Collectable>()->OnCollected.Add(this, &CollectablePrize::onCollected);
}

// It is listed after the CollectableCollision, which has counted the hit by now.
void CollectablePrize::OnTriggerEnter(Collider& other) {
    if (!tags::Has(other, tags::kShooterObject)) return;
    _countText->SetText(std::to_string(GetComponent<Collectable>()->CollectValue()));
    _hitParticle->Play();
}

void CollectablePrize::onCollected(Collectable& collectable) {
    // Seven hits at 2.5 each give 17.5 points, and a collectable that was never hit gives 0.
    _evolveManager->AddExpPoint(_expPerHit * static_cast<float>(collectable.CollectValue()), false);
    collectable.Destroy();
}

void SkinGait::Describe(Fields<SkinGait>& fields) {
    fields.Add("_leader", &SkinGait::_leader);
}

void SkinGait::OnUpdate() {
    const Ref<Animator> skin = GetComponent<Animator>();
    // A skin runs while its "Idle" is set.
    skin->SetBool("Idle", _leader->StateName() == "run");
    // The parameter names differ on purpose of use: the leader's "FireSpeed" feeds the skin's
    // "Speed".
    skin->SetFloat("Speed", _leader->GetFloat("FireSpeed"));
}
