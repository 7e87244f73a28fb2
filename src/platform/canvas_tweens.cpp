/*
 * Builds tweens of canvas properties. The public functions only choose a getter, a setter and an
 * end value; property() wraps these in closures that check the owner and passes them to To.
 */
#include "platform/canvas_tweens.h"

namespace tween {
namespace {

/// Tweens a property of `owner` on behalf of `target`, which may outlive it.
template <class Owner, class Get, class Set, class Value>
Tween property(Ref<Tracked> target, Ref<Owner> owner, Get get, Set set, Value end, float seconds) {
    // The owner is checked at each call, as it may go while the tween runs. Reading then gives the
    // end value and writing does nothing. std::invoke lets `get` be a field, such as
    // CanvasGroup::Alpha, as well as a method.
    const auto read = [=] { return owner ? std::invoke(get, *owner) : end; };
    const auto write = [=](Value value) {
        if (owner) std::invoke(set, *owner, value);
    };
    return To(std::move(target), read, write, end, seconds);
}

Ref<SceneObject> objectOf(const Ref<Rect>& rect) {
    return rect ? &rect->Object() : nullptr;
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    // A pointer to a field can be read through std::invoke but not assigned with a value, hence
    // the lambda.
    const auto set = [](CanvasGroup& faded, float value) { faded.Alpha = value; };
    return property(group, group, &CanvasGroup::Alpha, set, alpha, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return property(graphic, graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color end, float seconds) {
    const auto set = [](Graphic& tinted, Color value) { tinted.Tint = value; };
    return property(graphic, graphic, &Graphic::Tint, set, end, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
    return property(image, image, &Image::FillAmount, &Image::SetFillAmount, Clamp01(amount), seconds);
}

Tween Slide(Ref<Slider> slider, float value, float seconds) {
    // Steps go through SetValue, so they are clamped, rounded for whole numbers, and raise
    // OnValueChanged whenever the value changes.
    return property(slider, slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween AnchoredMoveX(Ref<Rect> rect, float end, float seconds) {
    const auto get = [](const Rect& moved) { return moved.AnchoredPosition().x; };
    return property(objectOf(rect), rect, get, &Rect::SetAnchoredX, end, seconds);
}

Tween AnchoredMoveY(Ref<Rect> rect, float end, float seconds) {
    const auto get = [](const Rect& moved) { return moved.AnchoredPosition().y; };
    return property(objectOf(rect), rect, get, &Rect::SetAnchoredY, end, seconds);
}

Tween Resize(Ref<Rect> rect, Vec2 sizeDelta, float seconds) {
    return property(rect, rect, &Rect::SizeDelta, &Rect::SetSizeDelta, sizeDelta, seconds);
}

Tween FocusOn(Ref<ScrollView> view, Ref<Rect> item, float seconds) {
    // Both are dereferenced below, before property() can guard anything, so a null one gives an
    // empty tween.
    if (!view || !item) return {};
    const auto get = [](const ScrollView& scrolled) { return scrolled.Content->AnchoredPosition(); };
    // The end is worked out once, here; an item that moves later is not followed.
    return property(view, view, get, &ScrollView::ScrollTo, view->FocusPosition(*item), seconds).Ease(Ease::Linear);
}

}  // namespace tween
