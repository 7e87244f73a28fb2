#pragma once

#include <cstdint>

#include "platform/math.h"

/// A stream of random draws that is the same on every machine for the same seed.
class Dice {
public:
    explicit Dice(uint64_t seed = 1) : _state(seed) {}

    uint64_t Bits();
    /// From 0 up to, but without, 1.
    float Value();
    /// The bounds may come in either order.
    float Between(float a, float b);
    /// From `lowest` up to, but without, `end`; `lowest` when that range is empty.
    int Int(int lowest, int end);
    Vec3 InsideSphere();

private:
    uint64_t _state;
};

/// The game's own draws, fixed by the app's seed.
namespace chance {

Dice& Game();
/// A second stream for looks and sounds, so that changing an effect never changes what happens in a run.
Dice& Cosmetic();
void Seed(uint64_t seed);

inline float Value() {
    return Game().Value();
}
inline float Between(float a, float b) {
    return Game().Between(a, b);
}
inline int Int(int lowest, int end) {
    return Game().Int(lowest, end);
}
inline Vec3 InsideSphere() {
    return Game().InsideSphere();
}

}  // namespace chance
