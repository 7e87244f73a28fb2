/*
 * Shows short floating texts for money and damage, which end by despawning their object through
 * the game manager. In the two derived texts, Open writes the number and starts the tweens, while
 * Play separately starts a timer of DurationTime seconds. Both ways out meet in DestroySelf: the
 * timer calls it, and so can the callback of a closing fade. Open sets position and scale or alpha
 * anew, because an object may still carry the state of its last showing.
 */
#include "runner/effects/ui_fx.h"

#include "platform/canvas_tweens.h"
#include "platform/locale.h"
#include "runner/core/core_game_manager.h"

namespace quelbo::runner {
namespace {

constexpr float kEntryY = -50;
constexpr float kRiseY = 200;

}  // namespace

void UIFxMono::Describe(Fields<UIFxMono>& fields) {
    fields.Add("DurationTime", &UIFxMono::DurationTime);
}

void UIFxMono::Play() {
    if (DurationTime > 0) expire(_expiry.Renew());
}

// The timer is cancelled first, so that a wait still pending when a fade ends cannot despawn the
// object a second time.
void UIFxMono::DestroySelf() {
    _expiry.Cancel();
    tween::Kill(Object());
    _gameManager->DeSpawn(this);
}

void UIFxMono::SetPosition(Vec3 position) {
    Object().SetLocalPosition(Vec3(0));
    GetComponent<Rect>()->SetAnchoredPosition(position);
}

Task UIFxMono::expire(CancelToken token) {
    co_await RealDelay(DurationTime, token);
    DestroySelf();
}

void UIFxScore::ColorClass::Describe(Fields<ColorClass>& fields) {
    fields.Add("Score", &ColorClass::Score).Add("color", &ColorClass::color);
}

void UIFxScore::Describe(Fields<UIFxScore>& fields) {
    fields.Add("canvasGroup", &UIFxScore::canvasGroup)
        .Add("txt", &UIFxScore::txt)
        .Add("AutoDestroyWhenAnimCompleted", &UIFxScore::AutoDestroyWhenAnimCompleted)
        .Add("Colors", &UIFxScore::Colors);
}

void UIFxScore::Open(float floatValue) {
    if (!txt) return;
    FloatValue = floatValue;
    Print(floatValue);
    animate(_animation.Renew());
}

// Rounds to cents: 3.14159 becomes 314.159, then 314, then 3.14.
void UIFxScore::Print(float value) {
    txt->SetText("$ " + locale::Shortest(std::nearbyint(value * 100.0) / 100));
}

Task UIFxScore::animate(CancelToken token) {
    const Ref<SceneObject> part = canvasGroup->Object();
    // An earlier showing may still be fading out, and would take this one with it.
    tween::Kill(canvasGroup);
    // Fades are aimed at the group and moves at its object, so both need killing.
    tween::Kill(part);
    part->SetLocalPosition(Vec3(0));
    canvasGroup->Alpha = 0;
    tween::Fade(canvasGroup, 1, 0.1f * DurationTime).Ease(Ease::OutExpo).Unscaled();
    tween::LocalMoveY(part, kEntryY, 0.2f * DurationTime).From().Ease(Ease::OutSine);

    // All times are shares of DurationTime. With 2 seconds the fade-in takes 0.2 and the move 0.4,
    // this wait ends at 1.2 and the exit takes 0.6. The text is gone at 1.8, before a timer
    // started together with it runs out.
    co_await RealDelay(0.6f * DurationTime, token);

    tween::LocalMoveY(part, kRiseY, 0.3f * DurationTime).Ease(Ease::OutSine).Unscaled();
    tween::Fade(canvasGroup, 0, 0.3f * DurationTime).Ease(Ease::OutSine).Unscaled().TiedTo(this).OnComplete([this] {
        if (AutoDestroyWhenAnimCompleted) DestroySelf();
    });
}

void UIFxDamage::Describe(Fields<UIFxDamage>& fields) {
    fields.Add("scaleAnimContainer", &UIFxDamage::scaleAnimContainer).Add("txt", &UIFxDamage::txt);
}

void UIFxDamage::OnCreate() {
    // Reads x alone, so the container is expected to have the same scale on each axis.
    _defaultScale = scaleAnimContainer->LocalScale().x;
}

void UIFxDamage::Open(float floatValue) {
    if (!txt) return;
    FloatValue = floatValue;
    txt->SetText("-" + locale::Shortest(floatValue));
    scaleAnimContainer->SetLocalScale(0.5f * _defaultScale);
    scaleAnimContainer->SetLocalPosition(Vec3(0));
    animate();
}

void UIFxDamage::animate() {
    tween::Scale(scaleAnimContainer, _defaultScale, 0.1f).Ease(Ease::OutExpo).Unscaled();
    tween::LocalMoveY(scaleAnimContainer, kRiseY, 1.5f).Ease(Ease::OutExpo).Unscaled();
    for (const Ref<Graphic>& graphic : Object().GetComponentsInChildren<Graphic>()) {
        // The alpha is captured here, before the fade starts to change it. The fade ends after 0.7
        // + 0.1 = 0.8 seconds while the rise lasts 1.5, so the rise is still running and has to be
        // killed.
        const auto finish = [this, graphic, alpha = graphic->Alpha()] {
            graphic->SetAlpha(alpha);  // or the pool would hand out an invisible text
            tween::Kill(scaleAnimContainer);
            DestroySelf();
        };
        tween::Fade(graphic, 0, 0.1f).Delay(0.7f).Ease(Ease::OutExpo).Unscaled().TiedTo(this).OnComplete(finish);
    }
}

}  // namespace quelbo::runner
