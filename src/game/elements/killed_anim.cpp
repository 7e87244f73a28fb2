/*
 * Waits for the level element on its own object to be destroyed, then tweens the object by fixed
 * offsets and sets the animator flag.
 */
#include "game/elements/killed_anim.h"

#include "platform/animator.h"
#include "runner/elements/level_element.h"

namespace game {

void KilledAnim::Describe(Fields<KilledAnim>& fields) {
    fields.AddOptional("_animator", &KilledAnim::_animator)
        .Add("TwRotateOffet", &KilledAnim::TwRotateOffet)
        .Add("TwPosOffet", &KilledAnim::TwPosOffet)
        .Add("TwDuration", &KilledAnim::TwDuration);
}

void KilledAnim::OnLevelCreated() {
    // Clears the flag left by an earlier death, so a reused object starts upright.
    if (_animator) _animator->SetBool(KEY_KILL_ANIM_KEY, false);
    const auto element = GetComponent<quelbo::runner::LevelElement>();
    if (!element) return;
    // An element that lasts across levels is still listened to.
    element->EventDestroyed.Remove(this);
    // Registered under this, which is the key the removal above uses; a second listener would
    // start the tweens twice.
    element->EventDestroyed.Add(this, [this](quelbo::runner::LevelElement&) { onDestroyed(); });
}

void KilledAnim::onDestroyed() {
    if (_animator) _animator->SetBool(KEY_KILL_ANIM_KEY, true);
    // The offsets add to the pose at the moment of death.
    tween::LocalRotate(Object(), Object().LocalEuler() + TwRotateOffet, TwDuration).Ease(Ease::OutQuart);
    tween::LocalMove(Object(), Object().LocalPosition() + TwPosOffet, TwDuration).Ease(Ease::OutQuart);
}

}  // namespace game
