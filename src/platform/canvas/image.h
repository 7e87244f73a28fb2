#pragma once

#include "platform/canvas/graphic.h"

/// A sprite, or a plain rectangle while it has none.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    Image() { RaycastTarget = true; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();
    void Draw(const DrawBox& box, DrawList& list) const override;

    Sprite Picture;
    /// Shown instead, and not greyed, while the button on the same object takes no clicks.
    Sprite DisabledPicture;
    float SliceScale = 1;
    bool KeepAspect = false;
    FillMode Fill = FillMode::None;
    /// A gleam crosses the image as its location runs from 0 to 1. A width of 1 is the usual one; 0 hides it.
    float ShineLocation = 0;
    float ShineWidth = 1;

private:
    float _fillAmount = 1;
};

ENUM_NAMES(FillMode, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)
