#pragma once

#include "runner/core/core_obj.h"

class Animator;

namespace game {

/// Topples the level element on the same object when that is destroyed.
class KilledAnim : public quelbo::runner::CoreObj {
public:
    static constexpr const char* KEY_KILL_ANIM_KEY = "Killed";

    static void Describe(Fields<KilledAnim>& fields);

    void OnLevelCreated() override;

    Vec3 TwRotateOffet{0};
    Vec3 TwPosOffet{0};
    float TwDuration = 0;

private:
    void onDestroyed();

    Ref<Animator> _animator;  // optional
};

}  // namespace game
