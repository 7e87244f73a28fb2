/*
 * Shoots, touches and ties up the game's collectables and checks what becomes of them. A hit
 * raises a thing's own count, as knots on nodes or as a value; once it is full, its CollectObject
 * sets off with the amount shot, to be landed by a group or caught by a stretch. Many tests send
 * hits by hand, so that the numbers are exact, while others start a run and let the runner do the
 * shooting. Changes to Tuning come after OpenMenu and before the hits they are meant for.
 */
#include <fmt/format.h>

#include "common/signals/mission_signals.h"
#include "framework/levels/level_loader_prefab_settings.h"
#include "framework/levels/level_saver.h"
#include "game/collectables/ball_collectable.h"
#include "game/collectables/char_collectable.h"
#include "game/collectables/collect_group.h"
#include "game/collectables/collectable_node.h"
#include "game/collectables/explode_collectable.h"
#include "game/collectables/sackboy_collectable.h"
#include "game/elements/gate_capacity.h"
#include "game/elements/money_stack.h"
#include "game/shooting/bullet_rope.h"
#include "platform/animator.h"
#include "platform/content.h"
#include "platform/mesh.h"
#include "run_test.h"
#include "runner/effects/progress_bar.h"

namespace {

using namespace game;

class CollectablesTest : public RunTest {
protected:
    /// One of the game's templates with these fields set, beside the track where no rope reaches it.
    template <class Kind>
    Ref<Kind> Make(const std::string& name, const std::string& fields, float ahead = 30) {
        // To fmt a doubled brace is a literal one, so the fields "Total: 9" end up as components:
        // {type name: {Total: 9}}.
        const std::string yaml =
            fmt::format("use: templates/collectables/{}\nat: [10, 0, 0]\ncomponents: {{{}: {{{}}}}}", name,
                        TypeOf<Kind>()->Name, fields);
        return Place(yaml, ahead)->GetComponent<Kind>();
    }

    /// A hit that adds this much, and the time for its knots and tweens.
    void Hit(const Ref<Collectable>& target, float amount) {
        // Dividing first undoes the scaling by MultiplierShoot, which must not be zero: with a
        // multiplier of 2, an amount of 8 is shot as 4.
        target->HitFromBullet(amount / target->MultiplierShoot, nullptr, {});
        Game().Wait(0.5f);
    }

    /// Goes on to a level made of these children of a layout.
    void LayOut(const std::string& children) {
        // The order matters: the template is written before it is loaded, and the file of level 2
        // before NextLevel goes there. As the saver makes that file's text, a later save can be
        // compared with it word for word.
        WriteContent("templates/layout.yaml", "children:\n" + children);
        OpenMenu();
        _levelText = LevelSaver::FileText(*LoadTemplate("templates/layout"), 2);
        WriteContent("resources/Levels/JSON/Level_2.json", _levelText);
        StartRun();
        NextLevel();
    }

    // Bare cargo, with no collectable around it. The amount stands for what was shot: a group
    // carries off cargo with 1 and leaves cargo with 0 where it is.
    Ref<CollectObject> MakeCargo(float amount) {
        const auto cargo = Place("components: {game::CollectObject: {}}", 30)->GetComponent<CollectObject>();
        cargo->Amount = amount;
        return cargo;
    }

    std::string _levelText;
};

TEST_F(CollectablesTest, TheLevelFileCarriesEachKindsOwnSettings) {
    LayOut(R"(
  - use: templates/collectables/watermelon
    components:
      game::ExplodeCollectable:
        {MaxRope: 5, FractureSpeed: 2, ExplosionValue: 7, MoneyParams: {DropMoneyMultiplerPerShoot: 3, TotalMoney: 9}}
  - use: templates/collectables/ball
    components:
      game::BallCollectable: {SpawnNewOnMax: true, SpeedScale: 2, MaxScale: 3, SpeedForward: 4, MaxForwardDistance: 6}
  - {use: templates/collectables/figure, components: {game::CharCollectable: {DefaultForwardSpeed: 7, MaxRope: 99}}}
  - {use: templates/collectables/hand, components: {game::NodeBaseCollectable: {MaxRope: 7}}}
)");
    const auto melon = FindComponent<ExplodeCollectable>();
    EXPECT_EQ(std::tuple(melon->MaxRope, melon->FractureSpeed, melon->ExplosionValue), std::tuple(5, 2, 7));
    EXPECT_EQ(melon->MoneyParams.DropMoneyMultiplerPerShoot, 3);
    EXPECT_EQ(melon->MoneyParams.TotalMoney, 9);
    const auto ball = FindComponent<BallCollectable>();
    EXPECT_TRUE(ball->SpawnNewOnMax);
    EXPECT_EQ(Vec4(ball->SpeedScale, ball->MaxScale, ball->SpeedForward, ball->MaxForwardDistance), Vec4(2, 3, 4, 6));
    EXPECT_EQ(FindComponent<CharCollectable>()->DefaultForwardSpeed, 7);
    // A figure's MaxRope doesn't travel in the level file, so the layout's 99 is gone after
    // loading, while DefaultForwardSpeed comes through.
    EXPECT_NE(FindComponent<CharCollectable>()->MaxRope, 99);

    const auto hand = FindComponents<NodeBaseCollectable>().back();
    EXPECT_EQ(hand->LevelObjectType, LevelObjectTypes::Colllectable_Hand);
    // MaxRope is shared out by whole-number division and a remainder is dropped: with two nodes, 7
    // would give each a Total of 3.
    for (const auto& node : hand->Nodes) EXPECT_EQ(node->Total, 7 / std::ssize(hand->Nodes));
    // Saving the loaded level again must give the same text, which also catches a lost setting
    // that the checks above don't name.
    EXPECT_EQ(LevelSaver::FileText(*hand->Object().Parent(), 2), _levelText);
}

TEST_F(CollectablesTest, EachTemplateIsOfTheKindThatItIsListedFor) {
    OpenMenu();
    int count = 0;
    for (const auto& [type, prefab] : Resolve<LevelLoaderPrefabSettings>()->Prefabs) {
        const auto collectable = prefab->GetComponent<Collectable>();
        if (!collectable) continue;
        ++count;
        // A prefab's own field and the record saved from it must both name the type it is listed
        // under, or a saved level could load a different thing.
        EXPECT_EQ(collectable->LevelObjectType, type) << prefab->Name();
        EXPECT_EQ(prefab->GetComponent<SaveableLevelObjectMono>()->Save(*prefab)->Type, type) << prefab->Name();
    }
    // Shows that the loop didn't skip its way to a pass. The number has to change when a
    // collectable is added to the list or taken off it.
    EXPECT_EQ(count, 12);
}

TEST_F(CollectablesTest, EachKindThatTheRunnerShootsRidesToTheCatchingStretch) {
    OpenMenu();
    StartRun();
    for (const char* name : {"stick", "cone", "grill", "grill_wide", "hand", "sphere", "ball", "figure", "doll"}) {
        SCOPED_TRACE(name);
        Runner()->Object().SetPosition({});
        const auto thing = Place(fmt::format("use: templates/collectables/{}", name), 12);
        const auto stretch = Place(R"(
use: templates/elements/catching_stretch
components: {game::MiniGameSub: {CollectCountPerCapacity: 1, MaxCapacity: 1}})",
                                   36);
        // One unit fills the single capacity, so reaching 1 proves the whole way: the thing was
        // shot until it went off, and its cargo rode to the stretch and was taken.
        WaitUntil([&] { return stretch->GetComponentInChildren<GateCapacity>()->GetCapacityValue() == 1; });
        EXPECT_FALSE(thing->GetComponent<Collectable>()->collect->Object().IsActive());
        Destroy(stretch);
    }
}

TEST_F(CollectablesTest, ANodeCarriesFractionsAndTakesNoMoreThanItHasRoomFor) {
    OpenMenu();
    const auto node = Make<CollectableNode>("node", "Total: 3, DeformObj: ., DeformScalePerKnot: [0.1, 0, 0]");
    // 2.5 makes two knots and leaves 0.5 over.
    node->Hit(2.5f, nullptr);
    Game().Wait(0.5f);
    EXPECT_EQ(node->KnotCount(), 2);
    EXPECT_NEAR(node->Object().LocalScale().x, 1.4f, 1e-4f);

    // With the 0.5 left over, these two hits come to 5.5, but one more knot fills the node's Total
    // of 3.
    node->Hit(2.5f, nullptr);
    node->Hit(2.5f, nullptr);
    Game().Wait(0.5f);
    EXPECT_EQ(node->KnotCount(), 3);
    EXPECT_TRUE(node->IsFull());
    EXPECT_GT(node->GetEmptyKnotPos().y, node->Object().Child(0).Position().y);
}

TEST_F(CollectablesTest, AHitEndsTheBatchBeforeItAndItsKnotsKeepTheLookThatItsBulletHad) {
    OpenMenu();
    const auto node = Make<CollectableNode>("node", "Total: 9");
    const auto bullet = Place("use: templates/player/bullet", 50)->GetComponent<BulletRope>();
    bullet->SetGoldMode(true);
    // No time passes between the two hits, so the first batch has put down one of its three knots
    // when the second hit ends it. With a Total of 9, room is not what stops it.
    node->Hit(3, bullet);
    bullet->SetGoldMode(false);
    bullet->SetLevel(2);
    node->Hit(2, bullet);
    // Changed after the hit but before its knots are down: a knot that looked at the bullet only
    // as it appeared would show level 4.
    bullet->SetLevel(4);
    Game().Wait(0.5f);

    std::vector<std::string> looks;
    for (const auto& mesh : node->Object().GetComponentsInChildren<Mesh>()) looks.push_back(mesh->Object().Name());
    EXPECT_THAT(looks, testing::ElementsAre("Gold", "Level2", "Level2"));
}

TEST_F(CollectablesTest, NodesFillInOrderAndTheHitAfterTheLastSendsItOff) {
    OpenMenu();
    Tuning()->Knots = {.PerKnotPower = 2, .MaxKnotCountPerShot = 3};
    const auto grill = Make<NodeBaseCollectable>("grill", "MaxRope: 8, Nodes: [Left, Right]");
    const auto knots = [&] { return std::pair(grill->Nodes[0]->KnotCount(), grill->Nodes[1]->KnotCount()); };

    // At 2 of power to a knot, 5 makes 2.5 knots and 3 makes 1.5, together the 4 that fill the
    // left node, half of MaxRope. 10 would make 5 knots, but a shot is held to 3, and the last 10
    // finds room for one.
    for (const auto& [amount, expected] : {std::pair(5, std::pair(2, 0)), {3, {4, 0}}, {10, {4, 3}}, {10, {4, 4}}}) {
        Hit(grill, static_cast<float>(amount));
        EXPECT_EQ(knots(), expected);
    }
    EXPECT_FALSE(grill->collGroup->IsCollectStarted);
    Hit(grill, 1);
    EXPECT_TRUE(grill->collect->IsCollectAnimStarted);
    // The sum of the hits, 5 + 3 + 10 + 10 + 1, and not of the knots they made: power beyond the
    // limits still counts.
    EXPECT_FLOAT_EQ(grill->collect->Amount, 29);
    EXPECT_FALSE(grill->IsShootTarget) << "what stays behind would swallow the shots at its clone";

    // With no node left to fill, a hit goes to the collect object alone.
    Hit(grill, 4);
    EXPECT_EQ(knots(), std::pair(4, 4));
    EXPECT_FLOAT_EQ(grill->collect->Amount, 33);
}

TEST_F(CollectablesTest, ABallGrowsAndRollsWithinItsLimitsUntilItIsFull) {
    OpenMenu();
    const auto ball = Make<BallCollectable>(
        "ball", "MaxValue: 14, SpeedScale: 0.1, MaxScale: 2, SpeedForward: 1, MaxForwardDistance: 4, AnimTime: 0.2");
    const float start = ball->Object().Position().z;
    // Each hit of 4 adds 4 * 0.1 to the scale, and the ball rolls on by its new scale times
    // SpeedForward: 1.4, then 1.4 + 1.8 = 3.2. The third would go to a scale of 2.2 and a way
    // beyond 5, which the limits cut to 2 and 4.
    for (const Vec2& scaleAndWay : {Vec2(1.4f, 1.4f), Vec2(1.8f, 3.2f), Vec2(2, 4)}) {
        Hit(ball, 4);
        EXPECT_NEAR(ball->AnimTarget->LocalScale().x, scaleAndWay.x, 1e-3f);
        EXPECT_NEAR(ball->Object().Position().z - start, scaleAndWay.y, 1e-3f);
    }
    // Three hits made 12 of 14. The fourth sends the ball off at once, where full nodes wait for
    // one more hit, and the amount stops at 14 instead of 16.
    Hit(ball, 4);
    EXPECT_TRUE(ball->collect->IsCollectAnimStarted);
    EXPECT_FLOAT_EQ(ball->collect->Amount, 14);
}

TEST_F(CollectablesTest, AFullOneIsReplacedOnlyWhileTheRunnerIsFarAndItsCloneWorks) {
    OpenMenu();
    const float limit = Tuning()->MinDistanceToNewSpawnLevelElement;
    Hit(Make<BallCollectable>("ball", "SpawnNewOnMax: true, MaxValue: 1", limit - 1), 1);
    EXPECT_EQ(FindComponents<BallCollectable>().size(), 1);

    const auto far = Make<BallCollectable>("ball", "SpawnNewOnMax: true, MaxValue: 1", limit + 1);
    Hit(far, 1);
    // The near ball, which got no replacement, the far one and its clone.
    ASSERT_EQ(FindComponents<BallCollectable>().size(), 3);
    const auto clone = FindComponents<BallCollectable>().back();
    // A clone becomes a target a little after it appears, so a test has to wait before shooting at
    // it.
    EXPECT_FALSE(clone->IsShootTarget);
    Game().Wait(0.3f);
    EXPECT_TRUE(clone->IsShootTarget);
    EXPECT_EQ(clone->Object().Position(), far->Object().Position());

    // Until this hit both stand at the same spot, so a clone ahead of the original has rolled by
    // itself.
    Hit(clone, 1);
    EXPECT_GT(clone->AnimTarget->LocalScale().x, 1);
    EXPECT_GT(clone->Object().Position().z, far->Object().Position().z);
}

TEST_F(CollectablesTest, TheShotsAtTheSpotOfAFullOneGoToItsClone) {
    OpenMenu();
    // In the runner's way, far enough ahead to be replaced.
    const auto spool = Place(R"(
use: templates/collectables/stick
components: {game::StickCollectable: {SpawnNewOnMax: true, MaxRope: 1}})",
                             25)
                           ->GetComponent<NodeBaseCollectable>();
    // With MaxRope 1 the first hit fills the spool, and the second sends it off and brings the
    // clone.
    Hit(spool, 1);
    Hit(spool, 1);
    const auto clone = FindComponents<NodeBaseCollectable>().back();
    // Without a clone, back() would be the spool itself and the rest would prove nothing.
    ASSERT_NE(clone, spool);
    const float filled = spool->Value;
    Game().Wait(1);

    StartRun();
    WaitUntil([&] { return clone->Value > 0; });
    EXPECT_EQ(spool->Value, filled) << "what stays behind, unseen, would swallow the shots at its clone";
}

TEST_F(CollectablesTest, AGroupLandsWhatWasShotInRowsOfFourAndNothingOutlivesTheLevel) {
    OpenMenu();
    // A belt that stands still leaves the cargo where it landed, so the places can be compared.
    Tuning()->Conveyor.ZSpeed = 0;
    const auto group =
        Place("components: {game::CollectGroup: {EnableRotateAnim: true}}", 30)->GetComponent<CollectGroup>();
    const auto unshot = MakeCargo(0);
    group->Add(unshot);
    std::vector<Ref<CollectObject>> shot;
    for (int i = 0; i < 4; ++i) group->Add(shot.emplace_back(MakeCargo(1)));
    // Cargo added twice must not use up a second place, or the one that joins later would land one
    // place too far on.
    group->Add(shot[0]);
    group->StartCollect();
    Game().Wait(1);
    group->Add(shot.emplace_back(MakeCargo(1)));
    Game().Wait(1);

    EXPECT_FALSE(unshot->IsCollectAnimStarted);
    const DataGame::ClassConveyor& belt = Tuning()->Conveyor;
    const Vec3 first{belt.Center.x, belt.Center.y, group->Object().Position().z + belt.Offset.z};
    // Cargo i lands 0.1 * (i % 4) across and 0.2 * (i / 4) back, so the fifth, i = 4, starts a
    // second row. If the unshot cargo took a place, the others would be shifted by one.
    const Vec3 offsets[] = {{0, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}, {0.3f, 0, 0}, {0, 0, -0.2f}};
    for (size_t i = 0; i < shot.size(); ++i)
        EXPECT_LT(glm::distance(shot[i]->Object().Position(), first + offsets[i]), 1e-3f) << i;
    EXPECT_NEAR(std::abs((shot[0]->Object().Rotation() * kUp).z), 1, 1e-3f) << "it lies along the belt";

    StartRun();
    NextLevel();
    for (const auto& cargo : shot) EXPECT_FALSE(cargo);
}

TEST_F(CollectablesTest, AnyKindCanDriveForwardByItself) {
    OpenMenu();
    const Ref<Collectable> drivers[] = {Make<BallCollectable>("ball", "isForwardAnim: true"),
                                        Make<CharCollectable>("figure", "isForwardAnim: true")};
    for (const Ref<Collectable>& driver : drivers) {
        // One step to get going, then 30 steps, half a second, take it 6 forward: 12 a second,
        // although no run has started.
        Game().Step(1);
        const float before = driver->Object().Position().z;
        Game().Step(30);
        EXPECT_NEAR(driver->Object().Position().z - before, 6, 0.01f) << driver->Object().Name();
    }
}

TEST_F(CollectablesTest, AFigureSetsOffNearTheRunnerAndSlowsAsItIsTied) {
    OpenMenu();
    const auto figure =
        Make<CharCollectable>("figure", "MaxRope: 5, DefaultForwardSpeed: 10, EnableForwardWhenPlayerCloseTo: 50");
    const auto distant = Make<CharCollectable>("figure", "EnableForwardWhenPlayerCloseTo: 50", 100);
    // 30 steps are half a second, hence the times two. Each call moves the whole game on, the
    // runner included.
    const auto speedOf = [&](const Ref<CharCollectable>& walker) {
        const float before = walker->Object().Position().z;
        Game().Step(30);
        return (walker->Object().Position().z - before) * 2;
    };
    // Being near isn't enough: the figure is 30 ahead, within its 50, but stands until the run
    // starts. The distant one, at 100, stands even then.
    EXPECT_EQ(speedOf(figure), 0);
    StartRun();
    EXPECT_EQ(speedOf(distant), 0);
    EXPECT_NEAR(speedOf(figure), 10, 0.01f);
    Hit(figure, 3);
    EXPECT_NEAR(speedOf(figure), 8, 0.01f);
    // This hit goes past MaxRope, 3 + 3 against 5, and the figure still walks on at half its
    // speed.
    Hit(figure, 3);
    EXPECT_NEAR(speedOf(figure), 5, 0.01f);
    EXPECT_EQ(figure->animator->GetFloat("State"), 2);
}

TEST_F(CollectablesTest, AMelonLeaksIntoOneStackAndBurstsOnceWithTheRest) {
    OpenMenu();
    const auto bursts = Record<WatermelonExplodedSignal>();
    const auto melon = Make<ExplodeCollectable>(
        "watermelon", "ExplosionValue: 20, MoneyParams: {TotalMoney: 50, DropMoneyMultiplerPerShoot: 2}");
    // 8 shot at 2 of money each leaks 16, and 8 is still short of the ExplosionValue of 20.
    Hit(melon, 8);
    EXPECT_FLOAT_EQ(FindComponent<MoneyStack>()->Value, 16);
    EXPECT_EQ(melon->FractureAnimator->GetFloat("Speed"), 0);
    EXPECT_TRUE(bursts->empty());

    // The first 13 makes 21 and bursts the melon; the second must neither burst it nor pay again.
    // The burst tops the same stack up to TotalMoney, so it ends at 50 and not at 16 + 50.
    Hit(melon, 13);
    Hit(melon, 13);
    EXPECT_EQ(bursts->size(), 1);
    ASSERT_EQ(FindComponents<MoneyStack>().size(), 1);
    EXPECT_FLOAT_EQ(FindComponent<MoneyStack>()->Value, 50);
    EXPECT_FALSE(melon->Object().GetComponentInChildren<RigidBody>()->IsKinematic);
}

TEST_F(CollectablesTest, EachDollShowsItsOwnShare) {
    OpenMenu();
    const auto doll = Make<SackboyCollectable>("doll", "MaxValue: 8, MatOffsetRange: [1, 3]");
    const auto other = Make<SackboyCollectable>("doll", "MaxValue: 0, MatOffsetRange: [1, 3]");
    doll->UIBar =
        Place("components: {quelbo::runner::ProgressBar: {}}", 30)->GetComponent<quelbo::runner::ProgressBar>();
    // 2 of 8 is a share of 0.25, which puts the cutoff at 1 + 0.25 * (3 - 1) = 1.5. A MaxValue of
    // 0 gives no share, and the cutoff stays at the start of the range. The two values also show
    // that the dolls don't share one material.
    Hit(doll, 2);
    Hit(other, 2);
    EXPECT_FLOAT_EQ(doll->UIBar->Ratio(), 0.25f);
    EXPECT_FLOAT_EQ(*doll->Mesh->MaterialAt().CutoffHeight, 1.5f);
    EXPECT_FLOAT_EQ(*other->Mesh->MaterialAt().CutoffHeight, 1);
}

TEST_F(CollectablesTest, AnEnemyCountsOnceWhenTheTouchThatKillsItAlsoDestroysIt) {
    OpenMenu();
    const auto bound = Record<StickmanBindSignal>();
    const auto bosses = Record<BossKilledSignal>();
    const Ref<Collectable> enemies[] = {Make<CharCollectable>("enemy_figure", "Health: {Value: 1}"),
                                        Make<SackboyCollectable>("boss", "Health: {Value: 1}"),
                                        Make<SackboyCollectable>("doll", "Health: {Enabled: true, Value: 1}")};
    // The touch takes the last health and the destruction follows at once. Three enemies bring one
    // signal of each kind; a second would mean that a kill was counted at both steps.
    for (const Ref<Collectable>& enemy : enemies) {
        enemy->HitFromPlayer(1);
        enemy->DestroySelf();
    }
    EXPECT_EQ(bound->size(), 1);
    EXPECT_EQ(bosses->size(), 1);
}

TEST_F(CollectablesTest, AnEnemyKnocksTheRunnerBackUnlessItIsTiedUpInTime) {
    OpenMenu();
    StartRun();
    const std::pair<const char*, const char*> kinds[] = {
        {"enemy_figure", "Char"}, {"enemy_doll", "Sackboy"}, {"boss", "Sackboy"}};
    for (const auto& [name, kind] : kinds) {
        // With a health of 1 the shots finish the enemy before the runner gets there; with 1000 it
        // still stands when he does.
        for (const int health : {1, 1000}) {
            Runner()->Object().SetPosition({});
            const auto enemy = Place(
                fmt::format(
                    "use: templates/collectables/{}\ncomponents: {{game::{}Collectable: {{Health: {{Value: {}}}}}}}",
                    name, kind, health),
                12);
            float furthest = 0;
            bool wasKnockedBack = false;
            // A runner behind his own furthest point has been knocked back. The wait ends 2 past
            // the enemy's place at 12, so a knock on the way has been seen by then.
            WaitUntil([&] {
                wasKnockedBack |= RunnerAt().z < furthest;
                furthest = std::max(furthest, RunnerAt().z);
                return furthest > 14;
            });
            EXPECT_EQ(wasKnockedBack, health > 1) << name;
            Destroy(enemy);
        }
    }
}

}  // namespace
