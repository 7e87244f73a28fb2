/*
 * Handles a hit as a node collectable first, then lets the fracture animator run briefly if the
 * amount was positive. Hits and OnDisable share one cancel source, so disabling the object also
 * cancels a crack that is still waiting.
 */
#include "game/collectables/sphere_collectable.h"

#include "framework/sound/game_sounds.h"
#include "platform/animator.h"

namespace game {

void SphereCollectable::Describe(Fields<SphereCollectable>& fields) {
    fields.Add("FractureSpeed", &SphereCollectable::FractureSpeed)
        .Add("FractureAnimator", &SphereCollectable::FractureAnimator);
}

void SphereCollectable::OnDisable() {
    NodeBaseCollectable::OnDisable();
    _cracking.Cancel();
}

void SphereCollectable::OnShooted(float amount, const Ref<Bullet>& bullet) {
    NodeBaseCollectable::OnShooted(amount, bullet);
    if (amount > 0) crack(_cracking.Renew());
}

void SphereCollectable::playSoundHitFromBullet() {
    GameSounds::HIT_TO_COLLECTABLE_SPHERE();
}

Task SphereCollectable::crack(CancelToken token) {
    constexpr float kSeconds = 0.05f;
    // This speed holds through the 0.05 second wait; the 0 after it stops the animation at the
    // crack it has reached.
    FractureAnimator->SetFloat("Speed", FractureSpeed);
    co_await RealDelay(kSeconds, token);
    FractureAnimator->SetFloat("Speed", 0);
}

}  // namespace game

void CollectableSphereData::Describe(Fields<CollectableSphereData>& fields) {
    fields.Add("FractureSpeed", &CollectableSphereData::FractureSpeed);
}
