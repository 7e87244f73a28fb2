/*
 * Flies one piece of money to a moving target and shrinks it on the way. StartAnim records the
 * scale, fly sets each step, and OnDeSpawn puts the scale and rotation back for the next use.
 */
#include "game/elements/money_stack_item.h"

#include "platform/logging.h"
#include "platform/tween.h"
#include "runner/core/core_game_manager.h"

namespace game {
namespace {

constexpr float kCatchHeight = 1.5f;
constexpr float kShrinkFromRatio = 0.6f;

}  // namespace

void MoneyStackItem::Describe(Fields<MoneyStackItem>& fields) {
    fields.Add("Id", &MoneyStackItem::Id).Add("EndScale", &MoneyStackItem::EndScale);
}

void MoneyStackItem::OnDeSpawn() {
    // Killed first, or a running tween could overwrite the reset.
    tween::Kill(Object());
    Object().SetLocalScale(_startScale);
    Object().SetEuler(Vec3(0));
}

void MoneyStackItem::StartAnim(Ref<SceneObject> target, float duration, float delay) {
    // It may still be dropping into place.
    tween::Kill(Object());
    _startScale = Object().LocalScale();
    // The start is copied once, but the target is read at each step.
    const auto step = [this, target, from = Object().Position()](float ratio) {
        fly(from, target->Position() + kUp * kCatchHeight, ratio);
    };
    tween::Value(Object(), 0.f, 1.f, duration, step).Ease(Ease::InOutQuad).Delay(delay).OnComplete([this] {
        DestroySelf();
    });
}

void MoneyStackItem::fly(Vec3 from, Vec3 to, float ratio) {
    logging::Verbose("ratio {}", ratio);
    Object().SetPosition(glm::mix(from, to, Clamp01(ratio)));
    // Up to a ratio of 0.6 the clamp gives 0 and the size stays as it was.
    Object().SetLocalScale(glm::mix(_startScale, EndScale, Clamp01((ratio - kShrinkFromRatio) / kShrinkFromRatio)));
}

}  // namespace game
