#pragma once

#include "platform/curve.h"
#include "platform/tween.h"
#include "runner/core/core_obj.h"

// Ways for a piece of a screen to make its appearance.

class ScrollView;

namespace game {

/// Appears a while after each enabling.
class LateShown : public Component {
public:
    static void Describe(Fields<LateShown>& fields);

    float Delay = 0;
    bool EnableStartAnim = false;
    float AnimDuration = 0.3f;

private:
    void OnCreate() override { _defScale = Object().LocalScale(); }
    void OnEnable() override { appear(); }
    void OnDisable() override { _growth.Kill(); }
    Routine appear();

    Vec3 _defScale{1};
    Tween _growth;
};

/// Runs a list past the player the first time it shows, to give an idea of what it holds.
class ScrollAnimation : public quelbo::runner::CoreObj {
public:
    static void Describe(Fields<ScrollAnimation>& fields);

    /// The content's anchored y goes from `y` to `x`.
    int ScrollTabIndex = 0;  // has no effect
    Vec2 YPositionBounds{0};

private:
    void OnEnable() override;
    void setScrolling(bool isOn);

    Ref<ScrollView> _scrollRect;
    float _animDuration = 2;
    float _animDelay = 0.5f;
    Ease _animEase = Ease::InOutSine;
    bool _isAnimApplied = false;
};

}  // namespace game
