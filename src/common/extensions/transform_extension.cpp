/*
 * Reads and writes an object's position, rotation and scale, with a flag that picks local or world
 * terms for the first two. Changes to one axis fetch the whole vector, replace one component and
 * write it all back.
 */
#include "common/extensions/transform_extension.h"

namespace TransformExtension {
namespace {

Vec3 positionOf(const SceneObject& object, bool isLocal) {
    return isLocal ? object.LocalPosition() : object.Position();
}

// Works on its own copy: (1, 2, 3) with axis 1 and value 9 gives (1, 9, 3).
Vec3 withAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void SetPosition(SceneObject& object, Vec3 position, bool isLocal) {
    isLocal ? object.SetLocalPosition(position) : object.SetPosition(position);
}

void SetPositionAxis(SceneObject& object, int axis, float value, bool isLocal) {
    // Reading and writing must use the same terms, or the two untouched axes would shift by the
    // parent's placement.
    SetPosition(object, withAxis(positionOf(object, isLocal), axis, value), isLocal);
}

void AddPosition(SceneObject& object, Vec3 offset, bool isLocal) {
    SetPosition(object, positionOf(object, isLocal) + offset, isLocal);
}

void SetRotation(SceneObject& object, Vec3 degrees, bool isLocal) {
    isLocal ? object.SetLocalEuler(degrees) : object.SetEuler(degrees);
}

void SetScaleAxis(SceneObject& object, int axis, float value) {
    object.SetLocalScale(withAxis(object.LocalScale(), axis, value));
}

}  // namespace TransformExtension
