#pragma once

#include "platform/canvas.h"
#include "platform/scene.h"

namespace RectExtension {

/// Width and height here are the size delta.
inline void SetWidth(Rect& rect, float width) {
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}
inline void SetHeight(Rect& rect, float height) {
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}
inline float GetWidth(const Rect& rect) {
    return rect.SizeDelta().x;
}
inline float GetHeight(const Rect& rect) {
    return rect.SizeDelta().y;
}

/// Each sets how far that edge lies inside its anchor.
Rect& Left(Rect& rect, float x);
Rect& Right(Rect& rect, float x);
Rect& Bottom(Rect& rect, float y);
Rect& Top(Rect& rect, float y);

}  // namespace RectExtension

namespace ButtonExtension {

/// Of the image on the button's object.
inline void SetAlpha(Button& button, float value) {
    button.GetComponent<Image>()->SetAlpha(value);
}

template <class Owner, class Action>
void AddListener(Button& button, Owner* owner, Action action) {
    button.OnClick.Add(owner, action);
}

}  // namespace ButtonExtension

namespace ImageExtension {

inline void SetAlpha(Image& image, float value) {
    image.SetAlpha(value);
}

}  // namespace ImageExtension

namespace TextLabelExtension {

inline void SetAlpha(Label& label, float value) {
    label.SetAlpha(Clamp01(value));
}

}  // namespace TextLabelExtension

namespace ScrollViewExtension {

Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& view, const Rect& child);

}  // namespace ScrollViewExtension
