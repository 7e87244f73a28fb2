#include "platform/canvas/hit_test.h"

#include "platform/canvas/graphic.h"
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
    return rect && !rect->WorldArea().IsEmpty() && rect->LocalArea().Contains(object.ToLocal({point, 0}));
}

bool stopsPointer(const SceneObject& object) {
    return has<Graphic>(object, &Graphic::RaycastTarget) || has<PointerHandler>(object) || has<DragHandler>(object);
}

}  // namespace

std::vector<Ref<SceneObject>> RaycastAll(Vec2 point) {
    std::vector<Ref<SceneObject>> hits;
    for (Canvas* canvas : ScreenCanvases()) {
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
    return !object || has<PointerHandler>(*object) ? object : HandlerOf(object->Parent());
}

Ref<SceneObject> ClickTargetAt(Vec2 point) {
    const Ref<SceneObject> target = HandlerOf(HitAt(point));
    const bool answers = target && has<PointerHandler>(*target, &PointerHandler::TakesClicks);
    return answers && StyleOf(*target).Interactable ? target : nullptr;
}

}  // namespace canvas
