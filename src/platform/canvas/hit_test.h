#pragma once

#include <vector>

#include "platform/ref.h"
#include "platform/screen.h"

class SceneObject;

/// Points are render pixels from the bottom left. Only canvases on the screen take the pointer.
namespace canvas {

/// Every object that would stop the pointer there, the frontmost first.
std::vector<Ref<SceneObject>> RaycastAll(Vec2 point);
Ref<SceneObject> HitAt(Vec2 point);

/// The object with a running PointerHandler on or above `object`.
Ref<SceneObject> HandlerOf(const Ref<SceneObject>& object);
/// The object that a tap there would click, if any.
Ref<SceneObject> ClickTargetAt(Vec2 point);

/// Whether the rectangle that content gives the object has no width or no height, so that a tap on it has nowhere to
/// land. It answers from content alone, before the first layout, so it is false wherever a layout or the screen decides
/// the size.
bool HasNoRoomForTaps(const SceneObject& object);

}  // namespace canvas
