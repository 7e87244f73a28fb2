#pragma once

#include "platform/canvas/style.h"

/// Fades a whole tree, and decides whether its controls answer and whether it stops the pointer at all.
class CanvasGroup : public Styler {
public:
    static void Describe(Fields<CanvasGroup>& fields);
    void Restyle(Style& style) const override;

    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

/// Clips its object and all below to the upright bounds of its rectangle, for the eye and for the pointer.
class Mask : public Styler {
public:
    void Restyle(Style& style) const override;
};
