/*
 * Launches a number of icons, each run by its own fly coroutine. An icon eases out to its place on
 * a ring, flies along the curve to the target, shrinks for a while and is destroyed. The icon
 * launched last tells the subclass, through onBurstEnded, that its burst is over.
 */
#include "live/burst_flight.h"

#include "platform/canvas/rect.h"
#include "platform/clocks.h"
#include "platform/particles.h"
#include "platform/tween.h"

namespace {

constexpr float kBurstSharePerFrame = 0.1f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.175f;
constexpr float kSecondsAfterLanding = 0.7f;

}  // namespace

void BurstFlight::Describe(Fields<BurstFlight>& fields) {
    fields.Add("_template", &BurstFlight::_template)
        .Add("_targetRectTransform", &BurstFlight::_targetRectTransform)
        .Add("curve", &BurstFlight::curve);
}

void BurstFlight::Aim(Ref<SceneObject> icon, Ref<Rect> target) {
    _template = icon;
    _targetRectTransform = target;
}

void BurstFlight::launch(int count, Burst burst, const Ref<ParticleSystem>& startParticle) {
    if (startParticle) startParticle->Play();
    Dice& dice = chance::Cosmetic();
    for (int i = 0; i < count; ++i) {
        // Spreads the icons evenly round the circle: four of them leave at 0, 90, 180 and 270
        // degrees.
        const float angle = glm::radians(360.f * i / count);
        const auto distance = static_cast<float>(dice.Int(burst.MinDistance, burst.MaxDistance));
        const float seconds = dice.Between(burst.MinSeconds, burst.MaxSeconds);
        fly(Vec3(std::cos(angle), std::sin(angle), 0) * distance, seconds, i == count - 1);
    }
}

Task BurstFlight::fly(Vec3 offset, float burstSeconds, bool isLast) {
    const Ref<SceneObject> icon = Instantiate(_template, Object());
    icon->SetLocalPosition(Vec3(0));
    icon->SetActive(true);
    for (float elapsed = 0; elapsed < burstSeconds; elapsed += clocks::Delta()) {
        // Covers a tenth of the remaining way each frame, so towards 100 it goes 10, 19, 27.1. The
        // icon slows down and may not quite reach the offset.
        icon->SetLocalPosition(glm::mix(icon->LocalPosition(), offset, kBurstSharePerFrame));
        co_await NextFrame();
    }
    if (isLast) onBurstEnded();

    const Vec3 start = icon->LocalPosition();
    // Turned into this object's space because the icons are its children. It is read once, so a
    // target that moves later is not followed.
    const Vec3 target = Object().ToLocal(_targetRectTransform->Object().Position());
    const auto place = [this, icon, start, target](float time) {
        icon->SetLocalPosition(glm::mix(start, target, Clamp01(curve.Evaluate(time))));
    };
    const Tween flight = tween::Value(icon, 0.f, 1, kFlightSeconds, place).Ease(Ease::Linear).TiedTo(this);
    co_await flight;

    // A fresh shrink every frame, each from the size that the last left, so the icon dwindles away rather than
    // vanishing at a set moment.
    for (float elapsed = 0; elapsed < kSecondsAfterLanding; elapsed += clocks::Delta()) {
        tween::Scale(icon, 0, kShrinkSeconds);
        co_await NextFrame();
    }
    // The last shrink may still be running, so it is stopped before its icon goes.
    tween::Kill(icon);
    Destroy(icon);
}
