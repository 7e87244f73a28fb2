/*
 * Sets up a tappable object and runs its entrance and exit. Creation makes sure there is a Button
 * and, if asked for, a shine effect. Show can grow the object and then start its breathing and its
 * animator; Hide stops both and shrinks the object to nothing. The tweens share the object's
 * scale, so running ones are killed before a new scale or growth is set.
 */
#include "game/menu/animatif_button.h"

#include "common/behaviours/ui_shine_effect.h"
#include "common/extensions/scene_extensions.h"
#include "platform/animator.h"
#include "platform/canvas/button.h"
#include "platform/canvas/hit_test.h"

namespace game {
namespace {

constexpr float kShineSeconds = 1;
constexpr float kShineInterval = 1;
constexpr float kShineDelay = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kBreathAmount = 0.05f;
constexpr float kBreathSeconds = 1;

}  // namespace

void AnimatifButton::Describe(Fields<AnimatifButton>& fields) {
    fields.Add("EnableShineEffect", &AnimatifButton::EnableShineEffect)
        .Add("EnableStartScaleAnim", &AnimatifButton::EnableStartScaleAnim)
        .AddOptional("animator", &AnimatifButton::animator)
        .Operation("Show", &AnimatifButton::Show)
        .Operation("Hide", &AnimatifButton::Hide);
}

void AnimatifButton::CheckTree(const ContentOf& contentOf) const {
    if (canvas::HasNoRoomForTaps(Object()))
        contentOf(*this).Fail("it is a button, but content gives it no size, so no tap can ever land on it");
}

void AnimatifButton::OnCreate() {
    // Called for its side effect: it adds the Button if there is none yet.
    GetButton();
    // A shine effect that content has already placed keeps its own timings.
    if (!EnableShineEffect || GetComponent<UIShineEffect>()) return;
    const Ref<UIShineEffect> shine = Object().AddComponent<UIShineEffect>();
    // The effect has begun as it was made, with its own slow sweep: these timings take over from its next enabling.
    shine->duration = kShineSeconds;
    shine->interval = kShineInterval;
    shine->delay = kShineDelay;
}

Ref<Button> AnimatifButton::GetButton() {
    const Ref<Button> button = GetComponent<Button>();
    return button ? button : Object().AddComponent<Button>();
}

void AnimatifButton::Show() {
    // Comes before the early return, so the button takes taps even without the start animation.
    GetButton()->Interactable = true;
    if (!EnableStartScaleAnim) return;
    tween::Kill(Object());
    tween::Scale(Object(), 1.f, kGrowSeconds).Ease(Ease::OutBack).TiedTo(this).OnComplete([this] {
        // Breathing waits until the growth is over, since both would otherwise drive the scale at
        // once.
        TweenExtensions::DOBreath(Object(), kBreathAmount, kBreathSeconds);
        if (animator) animator->SetEnabled(true);
    });
}

void AnimatifButton::Hide() {
    if (animator) animator->SetEnabled(false);
    // The kill comes before the scale is set, because a breath still running would write over the
    // 0.
    tween::Kill(Object());
    Object().SetLocalScale(0);
    GetButton()->Interactable = false;
}

}  // namespace game
