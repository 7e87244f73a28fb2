/*
 * Works out an object's style by applying the enabled stylers from the topmost ancestor down.
 * StyleOf climbs the parents for a single object. Walk does that once, for its root, and then
 * hands each style down, so no ancestor is restyled again for every descendant.
 */
#include "platform/canvas/style.h"

#include "platform/canvas/root.h"
#include "platform/scene.h"

namespace canvas {
namespace {

using Visit = std::function<bool(SceneObject&, const Style&)>;

// Works on its own copy, so siblings don't see each other's changes.
Style restyled(Style style, const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* styler = dynamic_cast<const Styler*>(&object.ComponentAt(i));
        if (styler && styler->IsEnabled()) styler->Restyle(style);
    }
    return style;
}

void walk(SceneObject& object, const Style& style, const Visit& visit) {
    if (!visit(object, style)) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActive() && !child.GetComponent<Canvas>()) walk(child, restyled(style, child), visit);
    }
}

}  // namespace

Style StyleOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    Style inherited = parent ? StyleOf(*parent) : Style();
    // Only the clip stops at a canvas; alpha and the rest still come through.
    if (object.GetComponent<Canvas>()) inherited.Clip.reset();
    return restyled(inherited, object);
}

void Walk(SceneObject& root, const Visit& visit) {
    walk(root, StyleOf(root), visit);
}

}  // namespace canvas
