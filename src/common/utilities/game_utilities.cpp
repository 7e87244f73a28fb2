/*
 * Small helpers for number texts, angles, walkable points and scene objects. They keep no state
 * between calls and can be used in any order.
 */
#include "common/utilities/game_utilities.h"

#include "common/extensions/value_extensions.h"
#include "platform/chance.h"
#include "platform/locale.h"
#include "platform/physics.h"

namespace Corvane::GameUtilities {

// The largest limits are tested first. 12,345 is shown in thousands with a trimmed fraction, and
// 2,500,000 is still counted in thousands, as 2500K with grouping, because millions start at
// 10,000,000.
std::string ChangeMoneyFormat(float money) {
    if (money >= 100'000'000) return locale::Grouped(money / 1e6) + "M";
    if (money >= 10'000'000) return locale::Trimmed(money / 1e6) + "M";
    if (money >= 100'000) return locale::Grouped(money / 1e3) + "K";
    if (money >= 10'000) return locale::Trimmed(money / 1e3) + "K";
    return locale::Fixed(money, std::fmod(money, 1.0f) > 0 ? 1 : 0);
}

std::string SignedWhole(float value) {
    return (value > 0 ? "+" : "") + std::to_string(FloatExtension::FloorToInt(value));
}

std::optional<Vec3> RandomPoint(Vec3 center, float range) {
    constexpr int kTries = 30;
    constexpr float kReach = 1;
    // A random point may have nothing walkable within reach, so new ones are drawn until one
    // succeeds or the tries run out.
    for (int i = 0; i < kTries; ++i) {
        if (const auto point = physics::NearestWalkable(center + chance::InsideSphere() * range, kReach)) return point;
    }
    return std::nullopt;
}

// With limits -40 and 60, an angle of -10 becomes 350 and stays, 300 is raised to 320, and 90 is
// lowered to 60.
float ClampAngle(float angle, float from, float to) {
    if (angle < 0) angle += 360;
    return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

void SetTransformZero(SceneObject& object, const Ref<SceneObject>& parent) {
    // The parent is set first so that changing it cannot disturb the pose set afterwards.
    object.SetParent(parent);
    object.SetPosition(Vec3(0));
    object.SetRotation({});
}

bool GetInDistance(const SceneObject& first, const SceneObject& second, float val) {
    return glm::distance(first.Position(), second.Position()) <= val;
}

}  // namespace Corvane::GameUtilities
