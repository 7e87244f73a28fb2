/*
 * Makes random numbers from one 64-bit state that every draw moves on, so the results depend on
 * the seed and on the order of calls. Game and Cosmetic are separate streams, and a draw from one
 * does not shift what the other gives.
 */
#include "platform/chance.h"

#include "platform/app_state.h"

// SplitMix64.
uint64_t Dice::Bits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Dice::Value() {
    // The top 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(Bits() >> 40) / (1 << 24);
}

float Dice::Between(float a, float b) {
    return Lerp(a, b, Value());
}

// The end is exclusive: Int(3, 7) has a count of 4 and gives 3 to 6.
int Dice::Int(int lowest, int end) {
    if (end <= lowest) return lowest;
    const auto count = static_cast<uint64_t>(int64_t{end} - lowest);
    return static_cast<int>(lowest + static_cast<int64_t>(Bits() % count));
}

Vec3 Dice::InsideSphere() {
    while (true) {
        const Vec3 point{Between(-1, 1), Between(-1, 1), Between(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

namespace chance {
namespace {

struct Streams {
    Dice Game;
    Dice Cosmetic;
};

}  // namespace

Dice& Game() {
    return AppState<Streams>().Game;
}

Dice& Cosmetic() {
    return AppState<Streams>().Cosmetic;
}

void Seed(uint64_t seed) {
    Dice seeds(seed);
    AppState<Streams>() = {Dice(seeds.Bits()), Dice(seeds.Bits())};
}

}  // namespace chance
