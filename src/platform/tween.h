#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "platform/tween/handle.h"

class SceneObject;

/// Every tween has a target: it is dropped with it and can be killed through it. It starts at the next tween update,
/// or after its delay, and reads its start value then. Deactivating the target does not stop it. An empty target
/// gives an empty handle.
namespace tween {

using Object = Ref<SceneObject>;

Tween Move(Object target, Vec3 end, float seconds);
Tween MoveX(Object target, float end, float seconds);
Tween MoveY(Object target, float end, float seconds);
Tween MoveZ(Object target, float end, float seconds);
Tween LocalMove(Object target, Vec3 end, float seconds);
Tween LocalMoveX(Object target, float end, float seconds);
Tween LocalMoveY(Object target, float end, float seconds);
Tween LocalMoveZ(Object target, float end, float seconds);

/// Hops to the world position `end` in arcs that rise `height` above the straight line.
Tween Jump(Object target, Vec3 end, float height, int jumps, float seconds);

enum class Turn {
    Shortest,   ///< The nearest way round. A `Relative` turn is always made in full.
    Beyond360,  ///< Each angle runs to the very number given, so 720 is two turns.
};
Tween Rotate(Object target, Vec3 angles, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Object target, Vec3 angles, float seconds, Turn turn = Turn::Shortest);

Tween Scale(Object target, Vec3 end, float seconds);
Tween Scale(Object target, float end, float seconds);
Tween ScaleX(Object target, float end, float seconds);
Tween ScaleY(Object target, float end, float seconds);
Tween ScaleZ(Object target, float end, float seconds);

struct Shake {
    float Strength = 1;
    int Vibrato = 10;       ///< Swings a second.
    float Randomness = 90;  ///< How many degrees a swing may stray from straight back.
    bool FadeOut = true;
};
/// Ends at the scale it started from; so does a punch. `Complete` a running one before the next, or the size drifts.
Tween ShakeScale(Object target, float seconds, Shake shake);
/// Swells by `amount` and springs back, `vibrato` swings a second; `elasticity` (0 to 1) is how far it undershoots.
Tween PunchScale(Object target, float amount, float seconds, int vibrato = 10, float elasticity = 1);

Tween DelayedCall(Ref<Tracked> target, float seconds, Tween::Callback callback);

/// The untyped form of `To`, for a value of `axes` numbers.
Tween ToAmounts(Ref<Tracked> target, std::function<Amount()> get, std::function<void(Amount)> set, Amount end, int axes,
                float seconds);

/// Tweens a float, int, vec2, vec3 or Color. `get` and `set` are only called while the target lives.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(Ref<Tracked> target, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    auto read = [get = std::move(get)] { return ToAmount(get()); };
    auto write = [set = std::move(set)](Amount value) mutable {
        if constexpr (std::is_integral_v<T>) {
            set(static_cast<T>(std::round(value.x)));
        } else if constexpr (std::is_floating_point_v<T>) {
            set(static_cast<T>(value.x));
        } else if constexpr (std::is_same_v<T, Color>) {
            const Vec4 parts(value);
            set(Color{parts.x, parts.y, parts.z, parts.w});
        } else {
            set(T(value));
        }
    };
    constexpr int kAxes = std::is_arithmetic_v<T> ? 1 : sizeof(T) / sizeof(float);
    return ToAmounts(std::move(target), std::move(read), std::move(write), ToAmount(end), kAxes, seconds);
}

/// Hands `set` every value on the way from `start` to `end`.
template <class T, class Set>
Tween Value(Ref<Tracked> target, T start, std::type_identity_t<T> end, float seconds, Set set) {
    auto get = [start] { return start; };
    return To(std::move(target), get, std::move(set), end, seconds);
}

/// These three take in every tween of `target`, and every sequence that holds one. An object and each of its
/// components are different targets.
void Kill(Ref<Tracked> target);
void Complete(Ref<Tracked> target);
bool IsTweening(Ref<Tracked> target);

/// How many tweens are active; a sequence counts as one.
int Count();

/// The frame's tween step.
void Update();

}  // namespace tween
