/*
 * Both stylers only narrow the style they are handed: the group multiplies alpha by at most 1 and
 * can turn flags off but not on, and the mask intersects its bounds with the clip so far.
 */
#include "platform/canvas/canvas_group.h"

#include "platform/canvas/rect.h"
#include "platform/scene.h"

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::Alpha)
        .Add("interactable", &CanvasGroup::Interactable)
        .Add("blocks_raycasts", &CanvasGroup::BlocksRaycasts);
}

void CanvasGroup::Restyle(Style& style) const {
    style.Alpha *= Clamp01(Alpha);
    style.Interactable &= Interactable;
    style.BlocksRaycasts &= BlocksRaycasts;
}

void Mask::Restyle(Style& style) const {
    const Ref<Rect> rect = GetComponent<Rect>();
    if (rect) style.Clip = style.Clip ? style.Clip->Intersection(rect->WorldArea()) : rect->WorldArea();
}
