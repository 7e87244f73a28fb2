#pragma once

#include <optional>
#include <string>

#include "platform/scene.h"

namespace Corvane::GameUtilities {

/// "999.5", "1000", "12.3K", "123M", with the device's separators.
std::string ChangeMoneyFormat(float money);
/// Rounded down, with a plus sign when above 0: "+2", "0", "-3".
std::string SignedWhole(float value);

inline Vec3 GetPointBetweenTwoVector(Vec3 start, Vec3 end, float percent) {
    return Lerp(start, end, percent / 100);
}
/// A walkable point within about `range` of the centre, if one is found.
std::optional<Vec3> RandomPoint(Vec3 center, float range);
/// Brings an angle from 0..360 into -180..180.
inline float RotationGlitch(float angle) {
    return angle > 180 ? angle - 360 : angle;
}
/// `from` is negative and `to` positive; the result is in 0..360.
float ClampAngle(float angle, float from, float to);
/// Moves the object under the parent and to the world's origin.
void SetTransformZero(SceneObject& object, const Ref<SceneObject>& parent);
inline bool CheckIndexInRange(int index, int listCount) {
    return index >= 0 && index < listCount;
}
bool GetInDistance(const SceneObject& first, const SceneObject& second, float val);
inline int GetPercentage(int total, int percentage) {
    return static_cast<int>(int64_t{total} * percentage / 100);
}

}  // namespace Corvane::GameUtilities
