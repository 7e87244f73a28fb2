/*
 * Two ways to appear: one holds an object at scale zero for a delay and then shows or grows it,
 * the other slides a list's content once while scrolling is locked.
 */
#include "game/menu/entrances.h"

#include "platform/canvas_tweens.h"

namespace game {

void LateShown::Describe(Fields<LateShown>& fields) {
    fields.Add("Delay", &LateShown::Delay)
        .Add("EnableStartAnim", &LateShown::EnableStartAnim)
        .Add("AnimDuration", &LateShown::AnimDuration);
}

Routine LateShown::appear() {
    // OnCreate has stored the full scale before this zero is written, so a growth cut off halfway
    // does not change the size that the next one aims for.
    Object().SetLocalScale(0);
    co_await ::Delay(Delay);
    if (EnableStartAnim) {
        _growth = tween::Scale(Object(), _defScale, AnimDuration).Ease(Ease::OutExpo);
    } else {
        Object().SetLocalScale(_defScale);
    }
}

void ScrollAnimation::Describe(Fields<ScrollAnimation>& fields) {
    fields.Add("YPositionBounds", &ScrollAnimation::YPositionBounds)
        .Add("ScrollTabIndex", &ScrollAnimation::ScrollTabIndex)
        .Add("_scrollRect", &ScrollAnimation::_scrollRect)
        .Add("_animDuration", &ScrollAnimation::_animDuration)
        .Add("_animDelay", &ScrollAnimation::_animDelay)
        .Add("_animEase", &ScrollAnimation::_animEase);
}

void ScrollAnimation::OnEnable() {
    // The flag is set as it is read, so later enablings leave the list alone.
    if (std::exchange(_isAnimApplied, true)) return;
    // Locked so that a drag cannot fight the tween. With the default timings the lock lasts 0.5 +
    // 2 = 2.5 seconds.
    setScrolling(false);
    _scrollRect->Content->SetAnchoredY(YPositionBounds.y);
    tween::AnchoredMoveY(_scrollRect->Content, YPositionBounds.x, _animDuration)
        .Delay(_animDelay)
        .Ease(_animEase)
        .TiedTo(this)
        .OnComplete([this] { setScrolling(true); });
}

void ScrollAnimation::setScrolling(bool isOn) {
    _scrollRect->SetEnabled(isOn);
    if (_scrollRect->VerticalScrollbar) _scrollRect->VerticalScrollbar->Object().SetActive(isOn);
}

}  // namespace game
