/*
 * Gives whole-vector and one-axis ways to set or add to an object's position, rotation and scale.
 * The one-axis forms build a vector or pass an axis number, and leave the work to the general
 * function of their group. Setting one axis of a position or scale keeps the other two, and the
 * adding forms pass 0 for the axes they leave alone.
 */
#pragma once

#include "platform/scene.h"

/// Positions and rotations are in world terms unless `isLocal` is set; scale is always local.
namespace TransformExtension {

void SetPosition(SceneObject& object, Vec3 position, bool isLocal = false);
// The axis is 0 for x, 1 for y and 2 for z, and it indexes the vector directly, so other values
// are not allowed. There is no default for isLocal here; the forms below supply it.
void SetPositionAxis(SceneObject& object, int axis, float value, bool isLocal);
inline void SetPositionX(SceneObject& object, float value, bool isLocal = false) {
    SetPositionAxis(object, 0, value, isLocal);
}
inline void SetPositionY(SceneObject& object, float value, bool isLocal = false) {
    SetPositionAxis(object, 1, value, isLocal);
}
inline void SetPositionZ(SceneObject& object, float value, bool isLocal = false) {
    SetPositionAxis(object, 2, value, isLocal);
}

// A local offset is in the parent's terms: under a parent scaled by 2, a local offset of 1 moves
// the object 2 world units.
void AddPosition(SceneObject& object, Vec3 offset, bool isLocal = false);
inline void AddPositionX(SceneObject& object, float value, bool isLocal = false) {
    AddPosition(object, {value, 0, 0}, isLocal);
}
inline void AddPositionY(SceneObject& object, float value, bool isLocal = false) {
    AddPosition(object, {0, value, 0}, isLocal);
}
inline void AddPositionZ(SceneObject& object, float value, bool isLocal = false) {
    AddPosition(object, {0, 0, value}, isLocal);
}

/// The one-axis forms make the other two angles 0.
void SetRotation(SceneObject& object, Vec3 degrees, bool isLocal = false);
// From (10, 20, 30), a value of 45 gives (45, 0, 0). To keep the present turn and add to it, use
// AddRotationX.
inline void SetRotationX(SceneObject& object, float value, bool isLocal = false) {
    SetRotation(object, {value, 0, 0}, isLocal);
}
inline void SetRotationY(SceneObject& object, float value, bool isLocal = false) {
    SetRotation(object, {0, value, 0}, isLocal);
}
inline void SetRotationZ(SceneObject& object, float value, bool isLocal = false) {
    SetRotation(object, {0, 0, value}, isLocal);
}
// The same as SetRotation, under a second name.
inline void SetEulerAngle(SceneObject& object, Vec3 degrees, bool isLocal = false) {
    SetRotation(object, degrees, isLocal);
}

/// Turns about the object's own axes, which is the same turn in either terms.
inline void AddRotation(SceneObject& object, Vec3 degrees) {
    object.Rotate(degrees);
}
// The turn starts from the present orientation and is not a sum of angles, so turning about x and
// then y generally ends differently from y and then x.
inline void AddRotationX(SceneObject& object, float value) {
    AddRotation(object, {value, 0, 0});
}
inline void AddRotationY(SceneObject& object, float value) {
    AddRotation(object, {0, value, 0});
}
inline void AddRotationZ(SceneObject& object, float value) {
    AddRotation(object, {0, 0, value});
}

inline void SetScale(SceneObject& object, Vec3 scale) {
    object.SetLocalScale(scale);
}
// Takes the same axis numbers as SetPositionAxis.
void SetScaleAxis(SceneObject& object, int axis, float value);
inline void SetScaleX(SceneObject& object, float value) {
    SetScaleAxis(object, 0, value);
}
inline void SetScaleY(SceneObject& object, float value) {
    SetScaleAxis(object, 1, value);
}
inline void SetScaleZ(SceneObject& object, float value) {
    SetScaleAxis(object, 2, value);
}

// The growth is added, not multiplied: 0.5 on x takes a scale of 1 to 1.5 but a scale of 2 only to
// 2.5.
inline void AddScale(SceneObject& object, Vec3 growth) {
    object.SetLocalScale(object.LocalScale() + growth);
}
inline void AddScaleX(SceneObject& object, float value) {
    AddScale(object, {value, 0, 0});
}
inline void AddScaleY(SceneObject& object, float value) {
    AddScale(object, {0, value, 0});
}
inline void AddScaleZ(SceneObject& object, float value) {
    AddScale(object, {0, 0, value});
}

}  // namespace TransformExtension
