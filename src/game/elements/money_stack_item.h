#pragma once

#include "common/signals/currency_signals.h"
#include "runner/core/core_obj.h"

namespace game {

/// One pooled piece of a money stack.
class MoneyStackItem : public quelbo::runner::CoreObj {
public:
    static void Describe(Fields<MoneyStackItem>& fields);

    void OnCreate() override { _startScale = Object().LocalScale(); }
    void OnDeSpawn() override;

    /// Flies to the target, wherever that moves, and goes back to the pool.
    void StartAnim(Ref<SceneObject> target, float duration, float delay);

    EMoneyStackId Id = EMoneyStackId::NONE;
    /// What it shrinks towards at the end of its flight.
    Vec3 EndScale{1};

private:
    void fly(Vec3 from, Vec3 to, float ratio);

    Vec3 _startScale{1};
};

}  // namespace game
