/*
 * Checks how ropes turn into shots and shots into hits. Except where the swing itself is tested,
 * the runner is stopped and volleys are fired by hand. A hit adds the bullet's power to the
 * target's Value, so the sums tell which ropes fired and how often.
 */
#include <fmt/format.h>

#include "game/shooting/bullet_rope.h"
#include "game/shooting/gun.h"
#include "run_test.h"
#include "runner/elements/level_element.h"

using namespace game;
using quelbo::runner::LevelElement;
using testing::ElementsAre;

namespace {

class ShootingTest : public RunTest {
protected:
    /// A run in which nothing moves or fires by itself.
    void StandStill(const std::vector<int>& ropes) {
        OpenMenu(ropes);
        StartRun();
        Runner()->SetPlayerState(EPlayerState::STOP);
    }
    // The target is a slab only 0.05 deep. `fields` lands between the braces of the element's
    // YAML, so an empty string keeps the defaults, with which a bullet flies on after its hit.
    Ref<LevelElement> PlaceTarget(float ahead, const std::string& fields = "") {
        const std::string yaml = fmt::format(R"(
layer: Element
components:
  quelbo::runner::LevelElement: {{{}}}
  BoxCollider: {{Size: [4, 4, 0.05], IsTrigger: true}})",
                                             fields);
        return Place(yaml, ahead)->GetComponent<LevelElement>();
    }
    void Volley() {
        Character()->Shoot();
        // Long enough for the bullets to end their flight: the tests read the sums and expect no
        // active bullet right after this.
        Game().Wait(1.5);
    }
    float Power(int level) { return Tuning()->Ropes.Items[level].Power; }
    static std::vector<Ref<BulletRope>> Bullets(Include include = Include::ActiveOnly) {
        return FindComponents<BulletRope>(include);
    }
};

TEST_F(ShootingTest, TheSwingFiresOnlyInARunAndKeepsUpWithTheFireRate) {
    OpenMenu();
    int shots = 0;
    Character()->Guns[0].Guns[0]->EventOnShoot.Add(Runner().Get(), [&] { ++shots; });
    Volley();
    EXPECT_EQ(shots, 0);

    StartRun();
    // StandStill would also silence the swing, so only the forward speed is taken away here.
    Move()->SetForwardSpeed(0);
    Game().Wait(6);
    const int atFirst = std::exchange(shots, 0);
    // Adding the present rate to itself doubles it, so the same six seconds should bring twice the
    // shots, give or take two.
    Stats()->FireRate.AddValue(Stats()->GetFireRate());
    Game().Wait(6);
    EXPECT_GT(atFirst, 3);
    EXPECT_NEAR(shots, 2 * atFirst, 2);
}

TEST_F(ShootingTest, RopesFireInTurnStrongestFirstAndANewVolleyStartsOver) {
    StandStill({0, 2, 1});
    // At sixty steps a second this is about three steps between ropes. Five steps let ropes 2 and
    // 1 fire before the second call cuts off rope 0; the nine steps after it are enough for all
    // three.
    Stats()->RopeShootInterval = 0.05f;
    Character()->Shoot();
    Game().Step(5);
    Character()->Shoot();
    Game().Step(9);
    std::vector<int> levels;
    for (const auto& bullet : Bullets()) levels.push_back(bullet->GetLevel());
    EXPECT_THAT(levels, ElementsAre(2, 1, 2, 1, 0));
}

TEST_F(ShootingTest, BulletsCarryTheirRopesPowerAsFarAsTheRangeAndAreReused) {
    StandStill({2, 0});
    // The raised stat is left out of the sums below: the targets gain just what the tuning lists
    // for ropes 2 and 0.
    Stats()->Power.AddValue(50);
    const auto near = PlaceTarget(3);
    const auto far = PlaceTarget(Stats()->GetRange() - 0.5f);
    const auto beyond = PlaceTarget(Stats()->GetRange() + 2);
    Volley();
    EXPECT_FLOAT_EQ(near->Value, Power(2) + Power(0));
    EXPECT_FLOAT_EQ(far->Value, near->Value);
    EXPECT_EQ(beyond->Value, 0);

    Stats()->Range.AddValue(3);
    Volley();
    EXPECT_FLOAT_EQ(beyond->Value, Power(2) + Power(0));
    EXPECT_TRUE(Bullets().empty());
    // Two volleys of two ropes flew, yet only two bullets exist, so the second volley took those
    // of the first.
    EXPECT_EQ(Bullets(Include::Inactive).size(), 2u);
}

TEST_F(ShootingTest, WhatTheRunnerWouldGrazeCanBeShot) {
    StandStill({0});
    const auto target = PlaceTarget(4);
    // Moving the target by this puts its left side exactly on the runner's right side. With a
    // runner that ends at 0.5 and a target from -2 to 2, the gap is 2.5.
    const float gap = Runner()->GetComponent<Collider>()->WorldBounds().Max().x -
                      target->GetComponent<Collider>()->WorldBounds().Min().x;
    target->Object().Move(kRight * gap);
    Volley();
    EXPECT_GT(target->Value, 0);
}

TEST_F(ShootingTest, AConsumedBulletHitsNothingMoreUntilItsNextFlight) {
    StandStill({0});
    const auto ignored = PlaceTarget(2, "IsShootTarget: false, DestroyBulletAfterHit: true");
    const auto wall = PlaceTarget(4, "DestroyBulletAfterHit: true");
    // The wall ends at 4.025 and this one begins at 4.075, so a bullet that went on even slightly
    // after its hit would show.
    const auto behind = PlaceTarget(4.1f);
    Volley();
    wall->EnableBulletDestroyParticle = false;
    Volley();
    Volley();
    EXPECT_EQ(ignored->Value, 0);
    EXPECT_FLOAT_EQ(wall->Value, 3 * Power(0));
    EXPECT_EQ(behind->Value, 0);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(ShootingTest, ATimedShotTypeReturnsToSingleAndALimitEndsTheShots) {
    StandStill({0});
    const auto target = PlaceTarget(3);
    const auto hitsOfAVolley = [&] {
        target->Value = 0;
        Volley();
        return std::lround(target->Value / Power(0));
    };
    // The second call replaces the first: two triple volleys follow, with no double one before the
    // return to single.
    Character()->SetShootType(EShootType::DOUBLE, 1);
    Character()->SetShootType(EShootType::TRIPLE, 2);
    EXPECT_EQ(hitsOfAVolley(), 3);
    EXPECT_EQ(hitsOfAVolley(), 3);
    EXPECT_EQ(hitsOfAVolley(), 1);

    Character()->SetShootType(EShootType::DOUBLE);
    // A double volley spends two of the three shots, which leaves one for the next.
    Stats()->SetShotLimit(3);
    EXPECT_EQ(hitsOfAVolley(), 2);
    EXPECT_EQ(hitsOfAVolley(), 1);
    EXPECT_EQ(Stats()->GetRemainShotRatio(), 0);
}

}  // namespace
