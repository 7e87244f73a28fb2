/*
 * Chooses a lane for the runner and turns it into pointer input. Each Steer after the press looks
 * at the living elements ahead, gives their trigger colliders a stretch of x and a worth that
 * fades with distance, and adds these up for 17 evenly spaced lanes. The lane with the best sum
 * becomes the aim, which pointer() converts to screen pixels. The aim outlasts a Lift, so the next
 * press starts from it.
 */
#include "driver/steering.h"

#include "game/collectables/collectable.h"
#include "game/data/data_shooter.h"
#include "game/data/player_swipe_data.h"
#include "game/elements/gate_capacity.h"
#include "game/elements/jumper.h"
#include "game/elements/money_stack.h"
#include "game/player/player.h"
#include "platform/clocks.h"
#include "platform/container.h"
#include "platform/content.h"
#include "platform/input.h"
#include "platform/scenes.h"
#include "platform/screen.h"
#include "runner/elements/box_end_level.h"
#include "runner/elements/obstacle.h"

using namespace quelbo::runner;

namespace {

constexpr int kLanes = 17;
constexpr float kRunnerRadius = 0.3f;
/// How much less a thing counts for each unit that it is further away.
constexpr float kFadePerUnit = 0.22f;
constexpr float kCostPerUnitMoved = 0.15f;
/// An obstacle that is nearer than this leaves no time to cross in front of it.
constexpr float kRoomToCross = 3;

/// What it is worth to be between two x while an element is ahead.
struct Attraction {
    float Left, Right;
    float Worth;
};

/// A gain is aimed at well inside its edges, and a danger is given a wide berth.
struct Interest {
    float Worth = 0;
    /// From how far ahead it matters.
    float Reach = 0;
    // Negative shrinks the collider on both sides, positive widens it.
    float Margin = -0.2f;
};

Interest interestInGate(const Gate& gate, float range) {
    if (const auto* capacity = dynamic_cast<const game::GateCapacity*>(&gate))
        return {10.f + 10 * capacity->GetCapacityValue(), range};
    if (gate.MultiplierShoot < 0 || (gate.sGate && gate.GetValue() < 0)) return {-1, range};
    // A value of 20 is worth 4 + 2 = 6; from 40 on it stays at 8, below the 9 of other gates.
    const float worth = gate.GateType == Corvane::GateType::Fire_Rate || gate.GateType == Corvane::GateType::Range
                            ? 4 + std::min(gate.Value, 40.f) / 10
                            : 9;
    return {gate.Locked() ? worth / 2 : worth, range};
}

Interest interestIn(const LevelElement& element, float distance, float range) {
    if (const auto* gate = dynamic_cast<const Gate*>(&element)) return interestInGate(*gate, range);
    if (dynamic_cast<const Obstacle*>(&element)) return {-60, 7, kRunnerRadius + 0.15f};
    if (dynamic_cast<const game::MoneyStack*>(&element)) return {5, 6, 0};
    if (dynamic_cast<const game::Jumper*>(&element)) return {2, 5};
    // The box that is nearest to breaking; its neighbours must not be brushed.
    if (dynamic_cast<const BoxEndLevel*>(&element)) return {-10 * (1 + element.Health.Ratio()), range, kRunnerRadius};
    if (dynamic_cast<const game::Collectable*>(&element) && element.IsShootTarget) {
        // With a negative MaxValue it never counts as full.
        const bool isFull = element.MaxValue >= 0 && element.Value >= static_cast<float>(element.MaxValue);
        return {isFull || distance < 2 ? 0.f : 8.f, range};
    }
    return {};
}

// Makes the danger endless on the side away from the runner: with one from -1 to 1 and the runner
// at -2, every lane from -1 rightwards bears it. A runner already inside gets no such wall.
void barTheFarSide(Attraction& danger, float runnerX) {
    if (runnerX < danger.Left) danger.Right = std::numeric_limits<float>::max();
    if (runnerX > danger.Right) danger.Left = std::numeric_limits<float>::lowest();
}

std::vector<Attraction> lookAhead() {
    const Vec3 runner = scenes::Scope().Resolve<game::Player>()->Object().Position();
    const float range = scenes::Scope().Resolve<game::DataShooter>()->GetRange() + 2;
    std::vector<Attraction> attractions;
    for (const Ref<LevelElement>& element : FindComponents<LevelElement>()) {
        const float distance = element->Object().Position().z - runner.z;
        const Interest interest = interestIn(*element, distance, range);
        if (!element->IsAlive() || distance < 0 || distance > interest.Reach) continue;
        for (const Ref<Collider>& collider : element->Object().GetComponentsInChildren<Collider>()) {
            if (!collider->IsRunning() || !collider->IsTrigger) continue;
            const Bounds bounds = collider->WorldBounds();
            // At least 0.15, or a narrow gain would vanish: extents of 0.1 less the margin of 0.2
            // would be negative.
            const float halfWidth = std::max(bounds.Extents.x + interest.Margin, 0.15f);
            // An obstacle 5 units ahead counts -60 * exp(-1.1), about -20.
            attractions.push_back({bounds.Center.x - halfWidth, bounds.Center.x + halfWidth,
                                   interest.Worth * std::exp(-kFadePerUnit * distance)});
            if (distance < kRoomToCross && element.As<Obstacle>()) barTheFarSide(attractions.back(), runner.x);
        }
    }
    return attractions;
}

float bestLane(float current, Vec2 limits) {
    const std::vector<Attraction> attractions = lookAhead();
    float best = current;
    float bestWorth = std::numeric_limits<float>::lowest();
    for (int lane = 0; lane < kLanes; ++lane) {
        const float x = Lerp(limits.x, limits.y, static_cast<float>(lane) / (kLanes - 1));
        float worth = -kCostPerUnitMoved * std::abs(x - current);
        for (const Attraction& attraction : attractions) {
            if (x >= attraction.Left && x <= attraction.Right) worth += attraction.Worth;
        }
        // Of equal lanes the first, nearest limits.x, is kept. With nothing ahead the cost of
        // moving picks the lane closest to the present aim.
        if (worth <= bestWorth) continue;
        best = x;
        bestWorth = worth;
    }
    return best;
}

}  // namespace

Steering::Steering() : _swipe(LoadAsset<PlayerSwipeData>("settings/player_swipe")) {}

void Steering::Steer() {
    // The first call only presses, at the old aim; choosing starts with the next.
    if (!std::exchange(_isPressed, true)) return input::PushPointerDown(pointer());
    _aim = bestLane(_aim, _swipe->XMinMaxValue);
    input::PushPointerMove(pointer());
}

void Steering::Lift() {
    if (std::exchange(_isPressed, false)) input::PushPointerUp(pointer());
}

Vec2 Steering::pointer() const {
    // Undoes the swipe's scaling of pixels to units: were step times speed 0.01, an aim of 1.5
    // would lie 150 pixels right of the centre.
    return screen::Size() / 2.0f + Vec2(_aim / (clocks::kPhysicsStep * _swipe->LaneSwipeSpeed), 0);
}
