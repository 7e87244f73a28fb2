/*
 * Sets the scale and tap state of an offer's accept and decline buttons. Each function first kills
 * the tweens on the button's object, so that a pending reveal or an old breath cannot disturb the
 * new state.
 */
#include "live/offers/offer_buttons.h"

#include "common/extensions/scene_extensions.h"
#include "platform/canvas/button.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace offer_buttons {
namespace {

constexpr float kBreathAmount = 0.05f;
constexpr float kBreathSeconds = 1;
constexpr float kGrowSeconds = 0.25f;

}  // namespace

void Breathe(Button& accept) {
    tween::Kill(accept.Object());
    // A breath cut short leaves the scale somewhere off 1, and the next would start from there.
    accept.Object().SetLocalScale(1);
    TweenExtensions::DOBreath(accept.Object(), kBreathAmount, kBreathSeconds);
}

void Withhold(Button& decline) {
    tween::Kill(decline.Object());
    decline.Object().SetLocalScale(0);
    decline.Interactable = false;
}

void Offer(Button& decline) {
    tween::Kill(decline.Object());
    decline.Object().SetActive(true);
    decline.Object().SetLocalScale(1);
    decline.Interactable = true;
}

void RevealAfter(Button& decline, float delay) {
    Withhold(decline);
    // Both callbacks hold the button by plain reference, so the tween below is tied to it.
    const auto show = [&decline] { decline.Object().SetActive(true); };
    const auto takeTaps = [&decline] { decline.Interactable = true; };
    tween::Scale(decline.Object(), 1, kGrowSeconds)
        .Delay(delay)
        .Ease(Ease::Linear)
        .TiedTo(&decline)
        .OnStart(show)
        .OnComplete(takeTaps);
}

}  // namespace offer_buttons
