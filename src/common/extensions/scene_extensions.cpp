/*
 * Short helpers for meshes, rigid bodies, routines and tweens, each a thin layer over platform
 * calls.
 */
#include "common/extensions/scene_extensions.h"

#include "platform/mesh.h"
#include "platform/physics.h"

void RendererExtension::SetMaterial(Mesh& mesh, const Ref<Material>& material, int index) {
    mesh.SetMaterial(material, index);
    // The slot must already hold the new material here, or the mesh would get its own copy of the
    // previous one.
    mesh.OwnMaterial(index);
}

void RendererExtension::SetSharedMaterial(Mesh& mesh, const Ref<Material>& material, int index) {
    mesh.SetMaterial(material, index);
}

void BodyExtension::ResetVelocity(RigidBody& body) {
    body.Velocity = body.AngularVelocity = Vec3(0);
}

Routine ComponentExtension::Delay(Ref<Component>, float delay, std::function<void()> action) {
    // A delay of 0 or less becomes a wait for the next frame, which keeps the action from running
    // inside the caller's own call.
    Wait wait = delay > 0 ? RealDelay(delay) : NextFrame();
    co_await wait;
    action();
}

Tween TweenExtensions::DOBreath(const Ref<SceneObject>& object, float amount, float duration) {
    return tween::Scale(object, 1 + amount, duration).Ease(Ease::Linear).Yoyo();
}
