#pragma once

#include "platform/canvas/draw_list.h"
#include "platform/component.h"
#include "platform/screen.h"

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    float Alpha() const { return Tint.a; }
    void SetAlpha(float alpha) { Tint.a = alpha; }

    /// The object's rectangle, or the bare point of its origin when it has none.
    Area LocalArea() const;
    virtual void Draw(const DrawBox& box, DrawList& list) const = 0;

    Color Tint;
    /// Stops the pointer from reaching what lies behind.
    bool RaycastTarget = false;
};
