/*
 * Checks what shots, the player's touch and loading do to level elements, gates and sub-levels.
 * Objects are made from YAML text, with MakeGate joining two gate components on one object, one
 * for the running game and one for the value and locks. Shoot and HitFromPlayer then stand in for
 * real bullets and collisions, so nothing has to be aimed.
 */
#include "common/signals/mission_signals.h"
#include "framework/gates/gate.h"
#include "platform/canvas/label.h"
#include "runner/elements/gate.h"
#include "runner/elements/obstacle.h"
#include "runner/levels/core_sub_level.h"
#include "runner/runner_test.h"

using namespace quelbo::runner;

namespace {

class ElementTest : public RunnerTest {
protected:
    Ref<Gate> MakeGate(const std::string& fields, int locks = 0) {
        std::string pieces, children;
        for (int i = 0; i < locks; ++i) {
            pieces += fmt::format("Lock{},", i);
            children += fmt::format("{{name: Lock{}, components: {{Corvane::GateLock: {{}}}}}},", i);
        }
        // Doubled braces are literal ones for the formatter. The dots refer to the object itself,
        // and the comma after the last lock is allowed in a YAML list.
        const auto gate = Make<Gate>(fmt::format(R"(
components:
  BoxCollider: {{IsTrigger: true}}
  Label: {{}}
  Corvane::Gate: {{Lock: true, _valueTMPText: ., _gateLocks: [{}]}}
  quelbo::runner::Gate: {{sGate: ., {}}}
children: [{}])",
                                                 pieces, fields, children));
        // Three frames pass so that the gate has started up before a test shoots at it.
        Game().Step(3);
        return gate;
    }

    static void Shoot(const Ref<LevelElement>& element, float power) { element->HitFromBullet(power, nullptr, {}); }
};

TEST_F(ElementTest, ShotsAddUpToTheMaximumAndWearHealthDownUncapped) {
    const auto element = Make<LevelElement>(R"(
components:
  BoxCollider: {IsTrigger: true}
  quelbo::runner::LevelElement: {Value: 8, MaxValue: 10, MultiplierShoot: 2, Health: {Enabled: true, Value: 7}})");
    int deaths = 0;
    element->EventDestroyed.Add(element.Get(), [&] { ++deaths; });
    Shoot(element, 3);
    // The value would reach 8 + 3 * 2 = 14 and is capped at 10. Health loses the full 6, leaving 7
    // - 6 = 1, not just the 2 that still fitted the value.
    EXPECT_EQ(element->Value, 10);
    EXPECT_EQ(element->Health.Value(), 1);

    // The second touch must not count as another death. The collider goes at once, so nothing hits
    // the element in the moment before it disappears.
    element->HitFromPlayer();
    element->HitFromPlayer();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(element->GetComponent<Collider>()->IsEnabled());
    EXPECT_TRUE(element->Object().IsActive());
    Game().Wait(0.35);
    EXPECT_FALSE(element->Object().IsActive());
}

TEST_F(ElementTest, LoadingBoundsTheValueByTheHealthAndStartsTheMover) {
    const auto element = Make<LevelElement>(R"(
components:
  quelbo::runner::LevelElement:
    Health: {Enabled: true, Value: 12.7}
    Mover: {Enabled: true, SpeedX: 8, LimitX: [-1, 2]}
    RandomAmount: {Enabled: true, Value: {Min: 5, Max: 2}})");
    element->LoadFromLevelSave({});
    // The health of 12.7 becomes a bound of 12.
    EXPECT_EQ(element->MaxValue, 12);
    // The random range is given with its ends swapped; the result must still lie from 2 to 5.
    EXPECT_NEAR(element->Value, 3.5, 1.5);
    ClassProperty health;
    EXPECT_EQ(health.Ratio(), 0);
    health.SetValue(5);
    EXPECT_EQ(health.Ratio(), 0) << "over a default of 0";
    health.defaultValue = 10;
    EXPECT_FLOAT_EQ(health.Ratio(), 0.5f);

    std::vector<float> places;
    // 90 frames at speed 8 cover 12 units, two round trips over a path of 3. One frame moves about
    // 0.13, hence the tolerance of 0.15 at the turning points.
    for (int frame = 0; frame < 90; ++frame, Game().Step()) places.push_back(element->Object().Position().x);
    EXPECT_NEAR(std::ranges::min(places), -1, 0.15);
    EXPECT_NEAR(std::ranges::max(places), 2, 0.15);
}

TEST_F(ElementTest, ShotsBreakALockBeforeTheyRaiseTheGate) {
    const auto gate = MakeGate("Value: 4, MultiplierOfGiveAmount: 0.5", 3);
    Shoot(gate, -2);
    Shoot(gate, 1.5f);
    EXPECT_TRUE(gate->Locked());
    Shoot(gate, 1);
    EXPECT_FALSE(gate->Locked());
    // Three shots have opened three locks without touching the value, so the gate gives 4 * 0.5 =
    // 2.
    EXPECT_EQ(gate->GetValue(), 2);
    Shoot(gate, -6);
    // The label shows the value before the multiplier: 4 - 6 = -2.
    EXPECT_EQ(gate->GetComponent<Label>()->Text(), "-2");
}

TEST_F(ElementTest, AGateIsMaxedOnceAndNeverWithoutABound) {
    const auto maxed = Record<GateMaxedSignal>();
    // A maximum of -1 means no bound, so even 50 sends no signal.
    Shoot(MakeGate("MaxValue: -1"), 50);
    EXPECT_TRUE(maxed->empty());
    const auto gate = MakeGate("MaxValue: 3");
    // The value goes to 2, then from 4 down to the bound of 3, and then stays. The third shot must
    // not send the signal again.
    for (int i = 0; i < 3; ++i) Shoot(gate, 2);
    EXPECT_EQ(maxed->size(), 1);
    EXPECT_EQ(gate->GetValue(), 3);
}

TEST_F(ElementTest, PassingOneGateOfAPairShutsTheOtherAndNoShotBringsItBack) {
    const auto left = MakeGate("Value: 1"), right = MakeGate("Value: 1");
    left->HitFromPlayer();
    EXPECT_TRUE(left->sGate->GetTriggered());
    EXPECT_FALSE(right->GetComponent<Collider>()->IsEnabled());
    Game().Step(4);
    // The passed gate is shrinking by now, and a shot must not set its scale back.
    Shoot(left, 1);
    EXPECT_LT(left->Object().LocalScale().x, 0.8);
}

TEST_F(ElementTest, ASubLevelStartsByItsCollidersAndStopsAtTheEnd) {
    const auto states = [this](const char* colliders) {
        const auto level =
            Make<CoreSubLevel>(fmt::format("components: {{quelbo::runner::CoreSubLevel: {{}}, {}}}", colliders));
        std::vector<int> seen;
        // The state is read before it is advanced, so the first entry is the one the colliders
        // chose: one collider starts nothing, two start at 1 and three at 0. Advancing stops at 2.
        for (int step = 0; step < 4; ++step, level->IncreaseStateIndex())
            seen.push_back(level->Enable() ? static_cast<int>(level->GetState()) : -1);
        return seen;
    };
    EXPECT_THAT(states("BoxCollider: {}"), testing::ElementsAre(-1, -1, -1, -1));
    EXPECT_THAT(states("BoxCollider: {}, SphereCollider: {}"), testing::ElementsAre(1, 2, 2, 2));
    EXPECT_THAT(states("BoxCollider: {}, SphereCollider: {}, CapsuleCollider: {}"), testing::ElementsAre(0, 1, 2, 2));
}

}  // namespace
