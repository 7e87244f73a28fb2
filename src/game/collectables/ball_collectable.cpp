/*
 * Turns a hit into growth and a roll forward while the ball has room, and into a collect once it
 * is full. The targets that the hits have added up to are kept in `_growth`, and the tweens only
 * chase them. When the collect group starts, it calls back here to stop those tweens. The record
 * class at the end carries the four tuning values between level data and ball.
 */
#include "game/collectables/ball_collectable.h"

#include "framework/sound/game_sounds.h"
#include "game/collectables/collect_group.h"

namespace game {

void BallCollectable::Describe(Fields<BallCollectable>& fields) {
    fields.Add("SpeedScale", &BallCollectable::SpeedScale)
        .Add("MaxScale", &BallCollectable::MaxScale)
        .Add("SpeedForward", &BallCollectable::SpeedForward)
        .Add("MaxForwardDistance", &BallCollectable::MaxForwardDistance)
        .Add("RollSpeed", &BallCollectable::RollSpeed)
        .Add("AnimTarget", &BallCollectable::AnimTarget)
        .Add("RollObject", &BallCollectable::RollObject)
        .Add("AnimTime", &BallCollectable::AnimTime);
}

void BallCollectable::OnCreate() {
    Collectable::OnCreate();
    if (collGroup) collGroup->OnStartCollect.Add(this, &BallCollectable::stopMoving);
}

void BallCollectable::OnShooted(float amount, const Ref<Bullet>& bullet) {
    Collectable::OnShooted(amount, bullet);
    if (isCollecting()) return;
    // A negative MaxValue means the ball is never full. With a MaxValue of 10, a Value of 10
    // already counts as full.
    const bool isFull = MaxValue >= 0 && Value >= static_cast<float>(MaxValue);
    isFull ? onFilled() : grow(amount);
}

void BallCollectable::playSoundHitFromBullet() {
    GameSounds::HIT_TO_COLLECTABLE_BALL();
}

// With SpeedScale 0.1, SpeedForward 0.5 and MaxForwardDistance 1, a first hit of 2 takes the scale
// from 1 to 1.2 and z forward by 0.6. A second one gives 1.4 and would add 0.7, but z stops at 1
// past the start.
void BallCollectable::grow(float amount) {
    if (!_growth) _growth = Growth{AnimTarget->LocalScale().x, AnimTarget->Position(), AnimTarget->Position().z};
    auto& [scale, position, startZ] = *_growth;
    scale += SpeedScale * amount;
    if (MaxScale > -1) scale = std::min(MaxScale, scale);
    position.z = std::min(position.z + SpeedForward * scale, startZ + MaxForwardDistance);

    // The old tweens would pull towards older targets. Ending them half way loses no ground, as
    // the next step is reckoned from `_growth` and not from where the ball is.
    stopMoving();
    tween::Scale(AnimTarget, scale, AnimTime).Ease(Ease::OutBounce);
    tween::Move(Object(), position, AnimTime);
    if (RollObject && RollSpeed > 0)
        tween::LocalRotate(RollObject, {RollSpeed, 0, 0}, AnimTime).Relative().Ease(Ease::OutBounce);
}

void BallCollectable::stopMoving() {
    tween::Kill(AnimTarget);
    tween::Kill(Object());
}

}  // namespace game

void CollectableBallData::Describe(Fields<CollectableBallData>& fields) {
    fields.Add("SpeedScale", &CollectableBallData::SpeedScale)
        .Add("MaxScale", &CollectableBallData::MaxScale)
        .Add("SpeedForward", &CollectableBallData::SpeedForward)
        .Add("MaxForwardDistance", &CollectableBallData::MaxForwardDistance);
}

void CollectableBallSL::loadOwn(game::BallCollectable& ball) const {
    CollectableRecord::loadOwn(ball);
    ball.SpeedScale = Data.SpeedScale;
    ball.MaxScale = Data.MaxScale;
    ball.SpeedForward = Data.SpeedForward;
    ball.MaxForwardDistance = Data.MaxForwardDistance;
}

void CollectableBallSL::saveOwn(const game::BallCollectable& ball) {
    CollectableRecord::saveOwn(ball);
    Data.SpeedScale = ball.SpeedScale;
    Data.MaxScale = ball.MaxScale;
    Data.SpeedForward = ball.SpeedForward;
    Data.MaxForwardDistance = ball.MaxForwardDistance;
}
