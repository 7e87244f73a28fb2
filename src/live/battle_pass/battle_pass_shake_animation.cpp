/*
 * Builds one looping tween when the object first appears: a squeeze in x and back, a rock to both
 * sides, a random rest, then the same in reverse.
 */
#include "live/battle_pass/battle_pass_shake_animation.h"

#include "platform/chance.h"
#include "platform/scene.h"
#include "platform/tween.h"

void BattlePassShakeAnimation::Describe(Fields<BattlePassShakeAnimation>& fields) {
    fields.Add("_scaleXValue", &BattlePassShakeAnimation::_scaleXValue)
        .Add("_scaleSpeed", &BattlePassShakeAnimation::_scaleSpeed)
        .Add("targetZRotation", &BattlePassShakeAnimation::targetZRotation)
        .Add("easeDuration", &BattlePassShakeAnimation::easeDuration)
        .Add("minDelay", &BattlePassShakeAnimation::minDelay)
        .Add("maxDelay", &BattlePassShakeAnimation::maxDelay)
        .Require([](const BattlePassShakeAnimation& shake) { return shake._scaleSpeed > 0; },
                 "_scaleSpeed must be above 0");
}

void BattlePassShakeAnimation::OnFirstFrame() {
    const Vec3 startScale = Object().LocalScale();
    const float squeezed = startScale.z - _scaleXValue;
    // Time is distance over speed, so a change of 0.2 at speed 0.5 takes 0.4 seconds. Describe
    // requires a speed above 0, which keeps this division sound.
    const float squeezeSeconds = std::abs(startScale.x - squeezed) / _scaleSpeed;

    Sequence shake(this);
    for (const float x : {squeezed, startScale.x})
        shake.Append(tween::ScaleX(Object(), x, squeezeSeconds).Ease(Ease::InOutBack));
    // Ending at 0 leaves the icon upright for the rest that follows.
    for (const float z : {targetZRotation, -targetZRotation, 0.f})
        shake.Append(tween::LocalRotate(Object(), {0, 0, z}, easeDuration));
    shake.Pause(chance::Cosmetic().Between(minDelay, maxDelay)).Yoyo();
}
