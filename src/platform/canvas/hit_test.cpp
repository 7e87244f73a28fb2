/*
 * Finds what lies under a point by walking the screen canvases from back to front and reversing
 * the result. A hit must contain the point and have a running component that stops the pointer. A
 * click climbs from the frontmost hit to the nearest handler, which must take clicks and be
 * interactable. A separate check works out from anchors alone whether a rectangle has any extent.
 */
#include "platform/canvas/hit_test.h"

#include <optional>

#include "platform/canvas/graphic.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/rect.h"
#include "platform/canvas/root.h"
#include "platform/canvas/style.h"
#include "platform/scene.h"

namespace canvas {
namespace {

/// Whether one of the object's running components is a T for which `test` holds.
template <class T, class Test>
bool has(const SceneObject& object, Test test) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        // The cast reaches interfaces such as `PointerHandler`, which are not components
        // themselves. Going through all components lets a later one count when an earlier one is
        // off or fails the test.
        const T* found = dynamic_cast<const T*>(&component);
        if (found && component.IsRunning() && std::invoke(test, *found)) return true;
    }
    return false;
}

template <class T>
bool has(const SceneObject& object) {
    return has<T>(object, [](const T&) { return true; });
}

bool covers(const SceneObject& object, Vec2 point) {
    const Ref<Rect> rect = object.GetComponent<Rect>();
    // The point is taken into the object's own space, so a rotated rectangle is tested by its true
    // shape and not by its upright bounds.
    return rect && !rect->WorldArea().IsEmpty() && rect->LocalArea().Contains(object.ToLocal({point, 0}));
}

bool stopsPointer(const SceneObject& object) {
    return has<Graphic>(object, &Graphic::RaycastTarget) || has<PointerHandler>(object) || has<DragHandler>(object);
}

/// The width (axis 0) or height that content gives the object, or nothing where a layout or the screen decides it.
std::optional<float> extentAlong(const SceneObject& object, int axis) {
    const Ref<Rect> rect = object.GetComponent<Rect>();
    // No rectangle counts as no extent, unlike the empty result, which means that content alone
    // cannot tell.
    if (!rect) return 0;
    const Ref<SceneObject> parent = object.Parent();
    if (object.GetComponent<SizeFitter>() || (parent && parent->GetComponent<LayoutGroup>())) return std::nullopt;
    const float span = rect->AnchorMax()[axis] - rect->AnchorMin()[axis];
    if (span == 0) return rect->SizeDelta()[axis];
    const Ref<Rect> above = parent ? parent->GetComponentInParent<Rect>() : nullptr;
    if (!above) return std::nullopt;
    const std::optional<float> room = extentAlong(above->Object(), axis);
    if (!room) return std::nullopt;
    // Anchors are fractions of the rectangle above: with 200 there, anchors at 0.25 and 0.75 and a
    // delta of -20, the extent is 80.
    return *room * span + rect->SizeDelta()[axis];
}

}  // namespace

bool HasNoRoomForTaps(const SceneObject& object) {
    for (const int axis : {0, 1}) {
        const std::optional<float> extent = extentAlong(object, axis);
        if (extent && *extent <= 0) return true;
    }
    return false;
}

std::vector<Ref<SceneObject>> RaycastAll(Vec2 point) {
    std::vector<Ref<SceneObject>> hits;
    for (Canvas* canvas : ScreenCanvases()) {
        // Clips and rectangles are in canvas units: at a scale factor of 2, pixel 300 is 150 on
        // the canvas.
        const Vec2 onCanvas = point / canvas->ScaleFactor();
        Walk(canvas->Object(), [&](SceneObject& object, const Style& style) {
            if (!style.BlocksRaycasts || (style.Clip && !style.Clip->Contains(onCanvas))) return false;
            if (covers(object, onCanvas) && stopsPointer(object)) hits.emplace_back(object);
            return true;
        });
    }
    std::ranges::reverse(hits);
    return hits;
}

Ref<SceneObject> HitAt(Vec2 point) {
    const std::vector<Ref<SceneObject>> hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

Ref<SceneObject> HandlerOf(const Ref<SceneObject>& object) {
    // Climbs until a handler is found or the parents run out, and then returns the null reference.
    return !object || has<PointerHandler>(*object) ? object : HandlerOf(object->Parent());
}

Ref<SceneObject> ClickTargetAt(Vec2 point) {
    // Only the frontmost hit counts, so a graphic with no handler above it swallows the tap
    // instead of letting it through to what lies behind.
    const Ref<SceneObject> target = HandlerOf(HitAt(point));
    // A nearest handler that refuses clicks ends the search; handlers further up are not asked.
    const bool answers = target && has<PointerHandler>(*target, &PointerHandler::TakesClicks);
    return answers && StyleOf(*target).Interactable ? target : nullptr;
}

}  // namespace canvas
