#include "platform/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float quart(float t) {
    return quad(quad(t));
}
float quint(float t) {
    return quart(t) * t;
}
float expo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}
float circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

float back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

/// A dropped ball played backwards: half an arc, then three whole ones, each half as long as the one before.
float bounce(float t) {
    constexpr float kHalfArcs = 1 + 1 + 0.5f + 0.25f;
    float fromTop = (1 - t) * kHalfArcs;
    float halfWidth = 1;
    while (fromTop > halfWidth && halfWidth > 0.125f) {
        fromTop -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return quad(halfWidth) - quad(fromTop);
}

/// The `In` form of each family, in the order of `Ease`.
constexpr std::array kFamilies{sine, quad, cubic, quart, quint, expo, circ, elastic, back, bounce};
static_assert(static_cast<size_t>(Ease::InOutBounce) == kFamilies.size() * 3);

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress >= 1) return 1;
    if (progress <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return progress;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}
