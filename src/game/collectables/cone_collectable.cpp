/*
 * Adds to the knot winding of its base class a turn of RotateObject on every hit.
 */
#include "game/collectables/cone_collectable.h"

#include "framework/sound/game_sounds.h"

namespace game {

void ConeCollectable::Describe(Fields<ConeCollectable>& fields) {
    fields.Add("RotateObject", &ConeCollectable::RotateObject)
        .Add("RotateAnimDuration", &ConeCollectable::RotateAnimDuration)
        .Add("RotateValuePerHit", &ConeCollectable::RotateValuePerHit);
}

void ConeCollectable::OnShooted(float amount, const Ref<Bullet>& bullet) {
    NodeBaseCollectable::OnShooted(amount, bullet);
    // Counted from zero, not from the present angle, so a turn cut short loses nothing: at 15 per
    // hit, the third always aims for 45.
    const float angle = RotateValuePerHit * static_cast<float>(++_hitCount);
    tween::Kill(RotateObject);
    tween::LocalRotate(RotateObject, {0, angle, 0}, RotateAnimDuration).Ease(Ease::OutSine);
}

void ConeCollectable::playSoundHitFromBullet() {
    GameSounds::HIT_TO_COLLECTABLE_CONE();
}

}  // namespace game
