#pragma once

#include <functional>

#include "platform/scene.h"
#include "platform/task.h"
#include "platform/tween.h"

class Material;
class Mesh;
class RigidBody;

namespace RendererExtension {

/// Gives the mesh a copy of the material to call its own.
void SetMaterial(Mesh& mesh, const Ref<Material>& material, int index = 0);
void SetSharedMaterial(Mesh& mesh, const Ref<Material>& material, int index = 0);

}  // namespace RendererExtension

namespace BodyExtension {

void ResetVelocity(RigidBody& body);

}  // namespace BodyExtension

namespace ComponentExtension {

/// Calls the action after `delay` seconds of real time, and never at once, as a routine of the component.
Routine Delay(Ref<Component> component, float delay, std::function<void()> action);

}  // namespace ComponentExtension

namespace TweenExtensions {

/// Swells to 1 + `amount` and back, without end.
Tween DOBreath(const Ref<SceneObject>& object, float amount = 0.1f, float duration = 1);

}  // namespace TweenExtensions
