#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/enum_names.h"
#include "platform/math.h"

namespace FloatExtension {

inline float Abs(float value) {
    return std::abs(value);
}
inline float Floor(float value) {
    return std::floor(value);
}
inline float Ceil(float value) {
    return std::ceil(value);
}
/// A half goes to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
/// Unlike std::clamp it takes bounds in the wrong order: `min` is tested first.
inline float Clamp(float value, float min, float max) {
    return value < min ? min : std::min(value, max);
}
bool Approximately(float a, float b);
inline Vec3 ToVector3(float value) {
    return Vec3(value);
}
/// Both are 0 for no values.
float Max(std::initializer_list<float> values);
float Min(std::initializer_list<float> values);

/// These three saturate, so that a wild value from a file or a save cannot overflow the int.
int FloorToInt(float value);
int CeilToInt(float value);
int RoundToInt(float value);

}  // namespace FloatExtension

namespace Vector2Extension {

inline Vec2 Swap(Vec2 vector) {
    return {vector.y, vector.x};
}

}  // namespace Vector2Extension

namespace StringExtension {

/// Keeps a to z in either case, digits and blanks, but not an s that follows a quote mark.
std::string RemoveSpecialCharacter(std::string_view text);
std::string RemoveWhiteSpaceCharacter(std::string text);
/// For ASCII letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace StringExtension

namespace EnumExtensions {

/// Every value of the enumeration, in ascending order.
template <class E>
std::vector<E> AsList(E = {}) {
    return EnumValues<E>();
}

}  // namespace EnumExtensions
