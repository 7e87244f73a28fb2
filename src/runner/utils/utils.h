#pragma once

#include <span>

#include "platform/physics.h"

class ParticleSystem;

namespace quelbo::runner::Utils {

struct TransformValue {
    void SetTransform(SceneObject& object, bool isLocal) const;

    Vec3 Position{0};
    Vec3 Rotation{0};
    Vec3 Scale{1};
};

using Names = std::vector<std::string>;

/// Nearest first. No layer names means any layer. Debug lines, here and below, go to the verbose log.
std::vector<RayHit> RAYCAST(Vec3 start, Vec3 lengthAndDirection, const Names& layerNames,
                            const std::optional<Names>& tags = {}, bool debugDraw = true);
/// A hit without a target when there is none.
RayHit RAYCAST_SINGLE(Vec3 start, Vec3 lengthAndDirection, const Names& layerNames,
                      const std::optional<Names>& tags = {}, bool debugDraw = true);
void DebugDrawRect(Vec3 position, float size, Color color);

/// In the box's world bounds or, with `isLocal`, as an offset from their centre.
Vec3 GetRandomPositionInBoxCollider(const BoxCollider& box, bool isLocal = false);
/// Between the first two corners; a missing one is zero.
Vec3 GetRandomPositionInVector(std::span<const Vec3> corners);
float RANDOM_FLOAT_CLAMP(float from, float to, float min, float max);

void SetParticle(const Ref<ParticleSystem>& particle, bool enable);
/// Remembers the rate that the system had before its first change, for the reset.
void SetParticleEmissionRate(const Ref<ParticleSystem>& particle, float rate);
void ResetParticleEmissionRate(const Ref<ParticleSystem>& particle);

inline Vec3 TO_V3(Vec2 vector) {
    return {vector, 0};
}
inline Vec2 TO_V2(Vec3 vector) {
    return vector;
}
inline Vec3 ROTATE_VECTOR(Vec3 vector, Vec3 degrees) {
    return FromEuler(degrees) * vector;
}

/// 999 is "999", and 1299 is "1.2 k".
std::string ValueRounding(int value, std::string_view suffix = " k");

template <class T>
std::vector<Ref<T>> FindChildrenComponentsByTag(const SceneObject& parent, std::string_view tag) {
    std::vector<Ref<T>> found = parent.GetComponentsInChildren<T>();
    std::erase_if(found, [&](const Ref<T>& component) { return component->Object().Tag() != tag; });
    return found;
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
    return FindComponents<T>(Include::Inactive);
}

template <class T>
Ref<T> FindComponentByName(std::string_view objectName) {
    const Ref<SceneObject> object = FindObject(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

template <class Array>
auto TO_LIST(const Array& array) {
    return std::vector(std::begin(array), std::end(array));
}

}  // namespace quelbo::runner::Utils
