/*
 * Finds what lies under the pointer on the canvas and tells whether any of it is on the UI layer.
 */
#pragma once

#include "platform/canvas/hit_test.h"
#include "platform/input.h"
#include "platform/layers.h"
#include "platform/scene.h"

namespace UIUtilities {

inline std::vector<Ref<SceneObject>> GetEventSystemRaycastResults() {
    return canvas::RaycastAll(input::PointerPosition());
}

// The default argument is evaluated at each call, so a call without hits casts a new ray. Pass
// hits already at hand to avoid a second one; an empty list gives false.
inline bool IsPointerOverUIElement(const std::vector<Ref<SceneObject>>& hits = GetEventSystemRaycastResults()) {
    return std::ranges::any_of(hits, [](const Ref<SceneObject>& hit) { return layers::Name(hit->Layer()) == "UI"; });
}

}  // namespace UIUtilities
