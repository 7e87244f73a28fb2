/*
 * Registers the fields that graphics share and takes their area from the rectangle beside them, or
 * a default one without it.
 */
#include "platform/canvas/graphic.h"

#include "platform/canvas/rect.h"
#include "platform/scene.h"

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::Tint).Add("raycast", &Graphic::RaycastTarget);
}

Area Graphic::LocalArea() const {
    const Ref<Rect> rect = GetComponent<Rect>();
    return rect ? rect->LocalArea() : Area();
}
