/*
 * Walks a figure forward while the runner is near, and slows it as its value climbs past the
 * limits in `RopeCountsOfStates`. The base class's `prepare` hook sets the speed and those limits,
 * hits then raise the state, and the frame update moves the figure by the resulting speed.
 * Destroying a live figure also fires a signal.
 */
#include "game/collectables/char_collectable.h"

#include "common/signals/mission_signals.h"
#include "framework/sound/game_sounds.h"
#include "game/collectables/collectable_node.h"
#include "platform/animator.h"
#include "platform/clocks.h"
#include "runner/core/core_game_manager.h"

namespace game {
namespace {

constexpr float kSpeedInState1 = 0.8f;
constexpr float kSpeedInState2 = 0.5f;

}  // namespace

void CharCollectable::Describe(Fields<CharCollectable>& fields) {
    fields.Add("DefaultForwardSpeed", &CharCollectable::DefaultForwardSpeed)
        .Add("EnableForwardWhenPlayerCloseTo", &CharCollectable::EnableForwardWhenPlayerCloseTo)
        .AddOptional("animator", &CharCollectable::animator);
}

void CharCollectable::OnUpdate() {
    NodeBaseCollectable::OnUpdate();
    if (isCollecting() || !IsAlive() || _gameManager->GetState() != Corvane::GameState::Game) return;
    // With a limit of 10, a lead of 11 leaves it standing and 9.5 sets it off. The lead turns
    // negative once the runner is past, so it keeps walking then.
    if (lead() < EnableForwardWhenPlayerCloseTo) Object().Move(Object().Forward() * _speed * clocks::Delta());
}

void CharCollectable::DestroySelf() {
    // The touch that spends its last health also destroys it, and it must count once.
    const bool wasAlive = IsAlive();
    NodeBaseCollectable::DestroySelf();
    if (wasAlive) signal->Fire<StickmanBindSignal>();
}

// With limits {1, 5}, a Value of 1 is still state 0, 3 gives state 1 and 6 gives state 2. The
// state never falls, even if Value does.
void CharCollectable::OnShooted(float amount, const Ref<Bullet>& bullet) {
    NodeBaseCollectable::OnShooted(amount, bullet);
    for (int i = 0; i < std::ssize(RopeCountsOfStates); ++i) {
        if (Value > static_cast<float>(RopeCountsOfStates[i])) _state = std::max(_state, i + 1);
    }
    if (animator) animator->SetFloat("State", static_cast<float>(_state));
    // Reckoned from DefaultForwardSpeed, so further hits in the same state do not slow it again. A
    // default of 2 gives 1.6 here and 1 in state 2.
    if (_state == 1) _speed = DefaultForwardSpeed * kSpeedInState1;
    if (_state == 2) _speed = DefaultForwardSpeed * kSpeedInState2;
}

void CharCollectable::playSoundHitFromBullet() {
    GameSounds::HIT_TO_COLLECTABLE_CHAR();
}

// DefaultForwardSpeed has to be set before this runs, as `_speed` is a copy. The limits are built
// anew, which replaces whatever the list held.
void CharCollectable::prepare() {
    NodeBaseCollectable::prepare();
    _speed = DefaultForwardSpeed;
    RopeCountsOfStates = {1};
    for (const Ref<CollectableNode>& node : Nodes) RopeCountsOfStates.push_back(node->Total);
}

}  // namespace game

void CollectableCharData::Describe(Fields<CollectableCharData>& fields) {
    fields.Add("DefaultForwardSpeed", &CollectableCharData::DefaultForwardSpeed);
}

void CollectableCharSL::loadOwn(game::CharCollectable& figure) const {
    CollectableRecord::loadOwn(figure);
    figure.DefaultForwardSpeed = Data.DefaultForwardSpeed;
}

void CollectableCharSL::saveOwn(const game::CharCollectable& figure) {
    CollectableRecord::saveOwn(figure);
    Data.DefaultForwardSpeed = figure.DefaultForwardSpeed;
}
