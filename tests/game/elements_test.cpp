/*
 * Puts gates, stretches, jump pads and money in the runner's way and checks what each gives him.
 * Elements come from their templates and then get cargo, hits or the runner himself; the results
 * are read from their labels and items, from the bullets in flight or from the runner's ropes.
 * Dropped money goes through GameManager, which uses a stack again once its money has flown off.
 * Waits stand between cause and check, because knots, flights and pick-ups take time.
 */
#include <fmt/format.h>

#include "common/signals/button_signals.h"
#include "framework/levels/level_kinds.h"
#include "framework/levels/level_loader_prefab_settings.h"
#include "game/collectables/collect_object.h"
#include "game/elements/gate_capacity.h"
#include "game/elements/gate_progress.h"
#include "game/elements/jumper.h"
#include "game/elements/mini_game_sub.h"
#include "game/elements/money_stack.h"
#include "game/elements/money_stack_item.h"
#include "game/game_manager.h"
#include "game/ropes/whirlcord.h"
#include "game/shooting/bullet_rope.h"
#include "game/shooting/gun.h"
#include "platform/app_state.h"
#include "platform/canvas/label.h"
#include "platform/content.h"
#include "run_test.h"
#include "runner/effects/progress_bar.h"

using namespace game;

namespace {

class ElementsTest : public RunTest {
protected:
    /// One of the game's templates with `fields` overridden on its T, as a new level would bring it.
    template <class T>
    Ref<T> PlaceElement(const std::string& file, const std::string& fields, float ahead) {
        const auto yaml = fmt::format("use: templates/{}\ncomponents:\n  {}: {{{}}}", file, ClassOf<T>().Name, fields);
        const Ref<T> element = Place(yaml, ahead)->template GetComponent<T>();
        // No level loader brings this element, so the call that it would get from one is made
        // here, after its fields are set.
        element->OnLevelCreated();
        return element;
    }

    /// Sends something worth `amount` down the conveyor, and waits until the stretch has taken it.
    void Feed(const MiniGameSub& stretch, float amount) {
        // The load starts 4 before the stretch on the conveyor's line, and its CONVEYOR type makes
        // it ride. It turns inactive once it is taken, which is what the wait looks for.
        const Ref<SceneObject> load =
            Place("layer: Element\ncomponents: {game::CollectObject: {}, SphereCollider: {}}", 0);
        load->SetPosition(Tuning()->Conveyor.Center + kForward * (stretch.Object().Position().z - 4));
        load->GetComponent<CollectObject>()->Amount = amount;
        load->GetComponent<CollectObject>()->SetType(ECollectType::CONVEYOR);
        WaitUntil([&] { return !load->IsActive(); });
    }

    Ref<MoneyStack> Drop(EMoneyStackId id, float amount) {
        return Resolve<GameManager>()->SpawnMoneyStack(id, RunnerAt() + kForward * 4.f, amount);
    }

    void RunPast(const Component& element) {
        // Read once before the wait, so that an element that moves or goes away as the runner
        // passes doesn't change the goal.
        const float z = element.Object().Position().z;
        WaitUntil([&] { return RunnerAt().z > z; });
    }
};

TEST_F(ElementsTest, CatchingStretchMakesRopesUpToItsCapAndTheRunnerGetsThem) {
    OpenMenu();
    const auto stretch =
        PlaceElement<MiniGameSub>("elements/catching_stretch", "CollectCountPerCapacity: 10, MaxCapacity: 4", 8);
    // With 10 to a rope, the first 9 make none and are kept, so 1 more makes the first rope. 29
    // makes two and loses its rest: had that 9 been kept, the next 9 would have made a fourth. 50
    // is worth five ropes but stops at the cap of 4.
    const struct {
        float Amount;
        int Ropes;
        const char* Text;
    } steps[] = {
        {9, 0, "0"},
        {1, 1, "+1 CAPACITY"},
        {29, 3, "+3 CAPACITY"},
        {9, 3, "+3 CAPACITY"},  // the 9 left over from 29 were dropped
        {50, 4, "+4 CAPACITY"},
        {50, 4, "+4 CAPACITY"},
    };
    for (const auto& step : steps) {
        Feed(*stretch, step.Amount);
        EXPECT_EQ(stretch->gate->TextCapacity->Text(), step.Text);
        EXPECT_EQ(stretch->RopeContainer->ChildCount(), step.Ropes);
    }
    EXPECT_FLOAT_EQ(stretch->RopeContainer->Child(3).LocalPosition().y, -1.6f);

    StartRun();
    // The stretch's four ropes join the one that the runner began with, each of level 0.
    WaitUntil([&] { return RopeLevels() == std::vector(5, 0); });
}

TEST_F(ElementsTest, ProgressGateShowsTheStepThatItIsIn) {
    OpenMenu();
    const auto gate = PlaceElement<GateMerge>("gates/merge", "Value: 0, MaxValue: 3, MultiplierShoot: 1", 8);
    const auto unbounded = PlaceElement<GateMerge>("gates/merge", "MaxValue: -1", 16);
    const auto shownAfter = [&](GateMerge& shot, float power) {
        shot.HitFromBullet(power, nullptr, {});
        Game().Wait(1);
        const auto text = [&](const char* name) {
            return shot.Object().FindDescendant(name)->GetComponent<Label>()->Text();
        };
        const float ratio = shot.Object().GetComponentInChildren<quelbo::runner::ProgressBar>()->Ratio();
        return fmt::format("{} {:.2f} {}", text("From"), ratio, text("To"));
    };
    // The labels are the whole numbers around the value, and the bar is the part between them:
    // 0.25 + 2.25 = 2.5 lies halfway from 2 to 3. At the limit of 3 the gate shows its last step
    // as full, not an empty step from 3 on. Without a limit, at -1, it shows zeros.
    EXPECT_EQ(shownAfter(*gate, 0.25f), "0 0.25 1");
    EXPECT_EQ(shownAfter(*gate, 2.25f), "2 0.50 3");
    EXPECT_EQ(shownAfter(*gate, 9), "2 1.00 3");
    EXPECT_EQ(shownAfter(*unbounded, 5), "0 0.00 0");
}

TEST_F(ElementsTest, MergeGateMergesOnceForEachWholeUnit) {
    OpenMenu({0, 0, 0, 0});
    // 1.9 counts as one whole unit, so one pair of the four ropes merges; rounding up would merge
    // both. The gate is no target here, as shots on the way could lift it to 2.
    const auto gate = PlaceElement<GateMerge>("gates/merge", "Value: 1.9, IsShootTarget: false", 3);
    StartRun();
    RunPast(*gate);
    Game().Wait(3);
    EXPECT_THAT(RopeLevels(), testing::UnorderedElementsAre(1, 0, 0));
}

TEST_F(ElementsTest, TheWeakestRopeCanOpenEveryLockedGate) {
    OpenMenu();
    for (const std::string file : {"merge_lock", "double_shot_lock", "triple_shot_lock"}) {
        const auto gate = Place("use: templates/gates/" + file, 8)->GetComponent<quelbo::runner::Gate>();
        Game().Step(1);
        EXPECT_TRUE(gate->Locked() && gate->IsShootTarget) << file;
        // Ten shots at the power of the lowest rope have to be enough, or a runner with nothing
        // better could stay locked out.
        for (int shot = 0; shot < 10; ++shot) gate->HitFromBullet(Tuning()->Ropes.Items[0].Power, nullptr, {});
        EXPECT_FALSE(gate->Locked()) << file;
    }
}

TEST_F(ElementsTest, CloneGateTradesABulletForOneCopyPerGun) {
    OpenMenu();
    StartRun();
    // Stopped, the runner adds no shots of his own to those counted below.
    Runner()->SetPlayerState(EPlayerState::STOP);
    const float gateZ = Place("use: templates/gates/triple_shot", 5)->Position().z;
    const auto gun = Place("use: templates/player/gun\nat: [0.5, 1, 0]", 2)->GetComponent<Gun>();
    gun->ShootBullet(2, Tuning()->Ropes.Items[2].PrefabBulletRope, /*isGoldMode=*/true);
    Game().Wait(0.25f);

    auto flying = FindComponents<BulletRope>();
    // The bullet that was traded in may still be in the scene, so only those in flight are
    // counted.
    std::erase_if(flying, [](const auto& bullet) { return !bullet->IsFlying(); });
    ASSERT_EQ(flying.size(), 3u);
    for (const auto& copy : flying) {
        EXPECT_EQ(copy->GetLevel(), 2);
        EXPECT_TRUE(copy->GoldMode());
        // The copies keep the bullet's place across and its height, and set out 1 beyond the gate.
        EXPECT_LT(glm::distance(copy->StartPos, Vec3(0.5f, 1, gateZ + 1)), 0.01f);
        EXPECT_GT(copy->Direction.z, 0.95f);
    }
}

TEST_F(ElementsTest, ShotGateDoublesTheBulletsOfASwing) {
    OpenMenu();
    const Ref<SceneObject> gate = Place("use: templates/gates/double_shot", 2);
    StartRun();
    WaitUntil([&] { return !gate->IsActive(); });
    // Bullets of the swing before the gate have to be gone first, or they would be counted too.
    // Then the first new one appears, and the short wait lets its twin follow.
    WaitUntil([] { return FindComponents<BulletRope>().empty(); });
    WaitUntil([] { return !FindComponents<BulletRope>().empty(); });
    Game().Wait(0.1f);
    EXPECT_EQ(FindComponents<BulletRope>().size(), 2u);
}

TEST_F(ElementsTest, JumpPadThrowsTheRunnerToItsLandingSpot) {
    OpenMenu();
    const auto pad = PlaceElement<Jumper>("jumpers/springboard", "JumpDistance: 9, JumpPower: 3, JumpDuration: 1", 3);
    // Off the middle, so that landing in line with the pad shows that the spot is reckoned from
    // the pad and not from the runner's own line.
    pad->Object().Move(kRight * 0.5f);
    StartRun();
    // Height comes first: the runner can also move before the jump, so waiting just for that could
    // end too early.
    WaitUntil([&] { return RunnerAt().y > 2.9f; });
    WaitUntil([&] { return Move()->IsEnabled(); });
    EXPECT_LT(glm::distance(RunnerAt(), pad->Object().Position() + kForward * 9.f), 0.2f);
}

TEST_F(ElementsTest, MoneyStackShowsItemsForItsValue) {
    OpenMenu();
    // Items are the value over the need, rounded down, so 35 at 10 makes 3, but 5 still makes one.
    // A need of 0 gives one item instead of a division by zero. 0.5 and 0.75 make none, even
    // though they come to 1.25 together, and the last case stops at its 4. Value keeps the full
    // sum in each case.
    const struct {
        const char* Fields;
        std::vector<float> Added;
        size_t Items;
    } cases[] = {
        {"NeedValuePerMoneyStack: 10, maxMoneySpawn: -1", {35}, 3},
        {"NeedValuePerMoneyStack: 10, maxMoneySpawn: -1", {5}, 1},
        {"NeedValuePerMoneyStack: 0, maxMoneySpawn: -1", {35}, 1},
        {"NeedValuePerMoneyStack: 1, maxMoneySpawn: -1", {0.5f, 0.75f}, 0},
        {"NeedValuePerMoneyStack: 1, maxMoneySpawn: 4", {3, 3, 3}, 4},
    };
    for (const auto& c : cases) {
        const auto stack = PlaceElement<MoneyStack>("money/stack", c.Fields, 8);
        float total = 0;
        for (const float amount : c.Added) {
            stack->AddValue(amount);
            total += amount;
        }
        EXPECT_EQ(stack->moneys.size(), c.Items) << c.Fields;
        EXPECT_EQ(stack->Value, total) << c.Fields;
    }
}

TEST_F(ElementsTest, MoneyGridFillsRowsThenTurnedLayers) {
    OpenMenu();
    const auto stack = PlaceElement<MoneyStack>(
        "money/stack", "GridSize: [3, 1, 2], moneySize: [1, 0.5, 2], _rotateOFfsetPerYGrid: [0, 30, 0]", 8);
    stack->AddValue(7);
    Game().Wait(0.5f);
    // Places fill along x, then z, then y. With 3 across and 2 deep, item 4 is the second of the
    // second row, and item 6 starts a new layer, 0.5 up and turned by 30 degrees.
    const auto offset = [&](int i) { return stack->moneys.at(i)->Object().Position() - stack->Object().Position(); };
    EXPECT_EQ(offset(2), Vec3(2, 0, 0));
    EXPECT_EQ(offset(4), Vec3(1, 0, 2));
    EXPECT_EQ(offset(6), Vec3(0, 0.5f, 0));
    EXPECT_NEAR(stack->moneys[6]->Object().Euler().y, 30, 0.01f);
}

TEST_F(ElementsTest, AStackWorthMoreThanItsMostItemsMakesEachStandForMore) {
    OpenMenu();
    const auto stack = PlaceElement<MoneyStack>("money/stack", "NeedValuePerMoneyStack: 1", 8);
    // At 1 to an item this would need far more items than kMostItems. The 5 that follow add to the
    // value but bring no new item.
    stack->AddValue(99'999);
    stack->AddValue(5);
    EXPECT_EQ(stack->moneys.size(), size_t(MoneyStack::kMostItems));
    EXPECT_EQ(stack->Value, 100'004);
}

TEST_F(ElementsTest, DroppedMoneyPaysOnceFliesToTheRunnerAndIsReusedClean) {
    OpenMenu();
    const auto paid = Record<OnMoneyResourceChanged>();
    StartRun();
    const Ref<MoneyStack> stack = Drop(EMoneyStackId::ENDLEVELBOX, 20.5f);
    // Taken while the stack still lists it, to follow this one item through its flight and see its
    // scale and turn put back afterwards.
    const Ref<SceneObject> top = stack->moneys.back()->Object();
    WaitUntil([&] { return top->Position().y > 1.2f && !paid->empty(); });
    WaitUntil([&] { return FindComponents<MoneyStackItem>().empty(); });
    ASSERT_EQ(paid->size(), 1u);
    EXPECT_EQ(paid->front().Amount, 20.5f);
    EXPECT_EQ(paid->front().Id, EMoneyStackId::ENDLEVELBOX);
    EXPECT_EQ(top->LocalScale(), Vec3(1));
    EXPECT_EQ(top->Euler(), Vec3(0));

    // The same stack comes back, and it pays 3, with nothing left of the earlier 20.5.
    EXPECT_EQ(Drop(EMoneyStackId::ENDLEVELBOX, 3), stack);
    WaitUntil([&] { return paid->size() == 2; });
    EXPECT_EQ(paid->back().Amount, 3);
    EXPECT_FALSE(Drop(EMoneyStackId::NONE, 3));
}

TEST_F(ElementsTest, NoMoneyOutlivesItsLevel) {
    // The level file has to be there before the game opens. Its stack is worth 12 at 4 to an item,
    // hence the 3 items below.
    WriteContent("resources/Levels/JSON/Level_1.json", R"({"SaveableObjectList": [{"Type": 60,
        "TransformVariables": {"Position": {"Z": 50}, "Scale": {"X": 1, "Y": 1, "Z": 1}},
        "Data": {"Value": 12, "MoneyCountPerValue": 4}}]})");
    OpenMenu();
    EXPECT_EQ(FindComponents<MoneyStackItem>().size(), 3u);

    Drop(EMoneyStackId::EXPLODE, 10);
    Fire<OnNextLevelButtonClickedSignal>();
    Game().Wait(3);
    // Inactive ones are looked for too, as money that is merely hidden would also outlive the
    // level.
    EXPECT_TRUE(FindComponents<MoneyStackItem>(Include::Inactive).empty()) << "left without a game-over";
    EXPECT_TRUE(FindComponents<MoneyStack>(Include::Inactive).empty());

    StartRun();
    // The level ends while the items are on their way to the runner, so the clean-up has to reach
    // a stack in the middle of its pick-up.
    Drop(EMoneyStackId::EXPLODE, 10)->PlayTakeAnim(Runner()->Object());
    NextLevel();
    Game().Wait(1);
    EXPECT_TRUE(FindComponents<MoneyStackItem>().empty()) << "completed during a pick-up";
}

TEST_F(ElementsTest, RecordsCarryTheirOwnSettingsThroughAFile) {
    OpenMenu();
    // Saves the element as a record, turns that into JSON text and back, and loads it under
    // another parent. As the search starts from that parent, it finds the rebuilt element and
    // never the placed one, whose fields would match anyway.
    const auto rebuilt = [&]<class T>(Ref<T> placed) {
        const Ref<SceneObject> layout = CreateObject("Layout"), level = CreateObject("Level");
        placed->Object().SetParent(layout);
        const LevelKinds& kinds = AppState<LevelKinds>();
        const auto record = kinds.Create(kinds.KindOf(placed->Object()));
        record->Save(placed->Object(), *layout);
        kinds.Read(ParseJson(ToJson(kinds.Write(*record))))->Load(Resolve<LevelLoaderPrefabSettings>(), level);
        return level->GetComponentInChildren<T>();
    };
    const auto pad =
        rebuilt(PlaceElement<Jumper>("jumpers/toadstool", "JumpDistance: 1, JumpPower: 2, JumpDuration: 3", 8));
    EXPECT_EQ(Vec3(pad->JumpDistance, pad->JumpPower, pad->JumpDuration), Vec3(1, 2, 3));
    EXPECT_EQ(pad->LevelObjectType, LevelObjectTypes::Jumper3);
    const auto stretch = rebuilt(
        PlaceElement<MiniGameSub>("elements/catching_stretch", "MaxCapacity: 5, CollectCountPerCapacity: 7", 16));
    EXPECT_EQ(stretch->MaxCapacity, 5);
    EXPECT_EQ(stretch->CollectCountPerCapacity, 7);
}

TEST_F(ElementsTest, KilledElementTopples) {
    OpenMenu();
    // The element must not hide when it is destroyed, or there would be nothing left to topple.
    // The wait of 0.5 outlasts the tween of 0.3, so the full offset and turn are reached.
    const Ref<SceneObject> foe = Place(R"(
components:
  quelbo::runner::LevelElement: {DontHideWhenDestroySelf: true}
  game::KilledAnim: {TwRotateOffet: [60, 0, 0], TwPosOffet: [0, 0, 2], TwDuration: 0.3})",
                                       8);
    NextLevel();
    const Vec3 start = foe->Position();
    foe->GetComponent<quelbo::runner::LevelElement>()->DestroySelf();
    Game().Wait(0.5f);
    EXPECT_EQ(foe->Position() - start, Vec3(0, 0, 2));
    EXPECT_NEAR(foe->Euler().x, 60, 0.01f);
}

}  // namespace
