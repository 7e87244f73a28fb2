#pragma once

#include "platform/canvas.h"
#include "platform/tween.h"

/// The target of each is the component it is given, except for the anchored moves: theirs is the rectangle's object,
/// like that of every other move.
namespace tween {

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color end, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);
Tween Slide(Ref<Slider> slider, float value, float seconds);

Tween AnchoredMoveX(Ref<Rect> rect, float end, float seconds);
Tween AnchoredMoveY(Ref<Rect> rect, float end, float seconds);
Tween Resize(Ref<Rect> rect, Vec2 sizeDelta, float seconds);

/// Scrolls, linearly, to where `item` is now. Works while the view is disabled.
Tween FocusOn(Ref<ScrollView> view, Ref<Rect> item, float seconds);

}  // namespace tween
