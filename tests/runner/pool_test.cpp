/*
 * Exercises the manager's instance pool through Spawn and DestroySelf: a test returns instances,
 * spawns again and tells by comparing handles whether an old one came back. Spawn loads the same
 * template each time, so its instances share one pool. The last test leaves the pool aside and
 * reads where a level maker puts its parts.
 */
#include "platform/content.h"
#include "runner/core/core_mono.h"
#include "runner/levels/core_level_maker.h"
#include "runner/runner_test.h"

using namespace quelbo::runner;

namespace {

class PoolTest : public RunnerTest {
protected:
    PoolTest() { WriteContent("templates/pebble.yaml", "components: {quelbo::runner::CoreMono: {}}"); }
    Ref<CoreMono> Spawn() { return Manager()->Spawn<CoreMono>(LoadTemplate("templates/pebble")); }
};

TEST_F(PoolTest, TheLongestIdleInstanceIsReusedFirstAndOnlyOnce) {
    const auto a = Spawn(), b = Spawn();
    a->DestroySelf();
    b->DestroySelf();
    // A repeated return must neither queue a twice nor move it behind b, or the three spawns below
    // would give another order.
    a->DestroySelf();
    EXPECT_FALSE(a->Object().IsActive());
    EXPECT_EQ(Spawn(), a);
    EXPECT_EQ(Manager()->Spawn<CoreMono>(a->Object()), b) << "an instance used as a template shares its pool";
    EXPECT_THAT(Spawn(), testing::Not(testing::AnyOf(a, b)));
}

TEST_F(PoolTest, ADelayedReturnIsReplacedByALaterOneAndCancelledByDisabling) {
    const auto replaced = Spawn(), disabled = Spawn();
    replaced->DestroySelf(0.2f);
    replaced->DestroySelf(0.5f);
    disabled->DestroySelf(0.2f);
    disabled->Object().SetActive(false);
    // At 0.4 the first delay of 0.2 is over and the later 0.5 is not; 0.2 more brings the clock to
    // 0.6, past both.
    Game().Wait(0.4);
    EXPECT_TRUE(replaced->Object().IsActive());
    Game().Wait(0.2);
    EXPECT_EQ(Spawn(), replaced);
    EXPECT_NE(Spawn(), disabled);
}

TEST_F(PoolTest, ANewLevelDestroysIdleInstancesOnly) {
    const auto idle = Spawn(), busy = Spawn();
    idle->DestroySelf();
    StartRun();
    NextLevel();
    EXPECT_FALSE(idle);
    busy->DestroySelf();
    EXPECT_EQ(Spawn(), busy);
}

TEST_F(PoolTest, ATemplateWithoutTheComponentIsALoggedError) {
    EXPECT_FALSE(Manager()->Spawn<CoreLevelMaker>(LoadTemplate("templates/pebble")));
    EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::HasSubstr("'pebble'prefabi")));
}

TEST_F(PoolTest, TheLevelMakerStringsThePartsOfTheLatestDataThatApplies) {
    WriteContent("templates/slab.yaml",
                 "components: {quelbo::runner::CoreMono: {}, Mesh: {shape: box, size: 4, at: [0, 0, 2]}}");
    WriteContent("templates/maker.yaml", R"(
components:
  quelbo::runner::CoreLevelMaker:
    Levels:
      - {Level: 1}
      - Level: 1
        List:
          - {SpaceMin: [0, 0, 10], Elements: [{Prefabs: [templates/pebble], isRandom: true, Count: 2}]}
          - {InsertType: ADD_TO_PREV, Elements: [{Prefabs: [templates/slab]}], PrefabEnd: templates/pebble}
      - {Level: 2})");
    std::vector<float> places;
    for (const auto& part : Instantiate(LoadTemplate("templates/maker"))->Children())
        places.push_back(part->LocalPosition().z);
    // The pebbles step by 10 to 0 and 10, and the slab follows at 20. Its box of size 4 centred at
    // 2 spans 0 to 4, so the end pebble lands at 20 + 4 = 24.
    EXPECT_THAT(places, testing::ElementsAre(0, 10, 20, 24));
}

}  // namespace
