/*
 * Checks that levels survive the way from layout to JSON file to scene and back. The first tests
 * run the game: they compare the committed files with what LevelSaver writes from the layouts and
 * from the levels that LevelLoader builds, and then build a level from handwritten JSON. The
 * others do without the game and register two small kinds of element, a crate and a platform, to
 * check placement under groups and anchors and the errors for what cannot be written or built.
 */
#include "framework/flow/level_prefab.h"
#include "framework/levels/level_kinds.h"
#include "framework/levels/level_loader.h"
#include "framework/levels/level_loader_prefab_settings.h"
#include "framework/levels/level_manager.h"
#include "framework/levels/level_saver.h"
#include "framework/levels/rotating_platform.h"
#include "game/collectables/char_collectable.h"
#include "game/elements/mini_game_sub.h"
#include "platform/content.h"
#include "runner/elements/gate.h"
#include "runner/elements/obstacle.h"
#include "runner/elements/speed_platform.h"
#include "support/engine_test.h"
#include "support/game_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

// A minimal element for the writer tests. It is an Obstacle_Weight unless its content says
// otherwise, and LevelObjectType decides which Type is written for it.
struct TestCrate : Component {
    static void Describe(Fields<TestCrate>& fields) {
        fields.Add("LevelObjectType", &TestCrate::LevelObjectType).Add("Weight", &TestCrate::Weight);
    }

    LevelObjectTypes LevelObjectType = LevelObjectTypes::Obstacle_Weight;
    int Weight = 0;
};

namespace {

using LevelFilesTest = GameTest;

TEST_F(LevelFilesTest, EachIsUpToDateWithItsLayoutAndSurvivesTheRoundTrip) {
    Options.Scene = "game";
    Run("wait 0.1");
    const auto layouts = LevelSaver::FindLayouts();
    for (int id = 1; id <= std::ssize(Corvane::LevelContainerData::Load()->Levels); ++id) {
        EXPECT_TRUE(layouts.contains(id)) << "level " << id << " is listed but has no layout";
    }

    for (const auto& [id, layout] : layouts) {
        SCOPED_TRACE(LevelLoader::LevelName(id));
        const std::string committed = LevelLoader::LoadResourceString(LevelLoader::LevelName(id));
        // Compared inside EXPECT_TRUE, a mismatch prints the hint and not two whole files.
        EXPECT_TRUE(LevelSaver::FileText(layout->Object(), id) == committed) << "out of date: run scripts/write-levels";

        // Building from the file and writing the result again must give the same text, so nothing
        // that is written gets lost in loading.
        SceneObject& built = Resolve<LevelLoader>()->LoadLevel(id)->Object();
        EXPECT_EQ(LevelSaver::FileText(built, id), committed);
        Destroy(built);
        Game().Step();
    }
}

TEST_F(LevelFilesTest, TheGameOpensOnTheFirstLevelBuiltFromItsFile) {
    Run("menu");
    EXPECT_EQ(scenes::CurrentName(), "game");
    const auto roots = FindComponents<Corvane::LevelPrefab>();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Object().Name(), "Level_1");
    // One child for each entry of the list: none is dropped and no helper object is added beside
    // them.
    EXPECT_EQ(roots[0]->Object().ChildCount(),
              std::ssize(Resolve<LevelLoader>()->GetSaveContainer().SaveableObjectList));
    EXPECT_EQ(LevelSaver::FileText(roots[0]->Object(), 1), LevelLoader::LoadResourceString("Level_1"));
}

TEST_F(LevelFilesTest, AFileWrittenByHandBuildsItsElementsWithTheirSettings) {
    using namespace quelbo::runner;
    // Laid out as a person would write it: with blanks, members the reader does not know, and members left out.
    WriteContent("resources/Levels/JSON/Level_1.json", R"({"LevelID": 1, "SaveableObjectList": [
  {"Type": 3, "Note": "a locked gate",
   "TransformVariables": {"Position": {"X": -1.15, "Z": 20}, "Rotation": {"Y": 10}, "Scale": {"X": 1, "Y": 2, "Z": 1}},
   "Data": {"Value": -4, "MaxValue": -1, "MultiplierShoot": 2, "HealthEnabled": 2, "Health": 5,
            "MoverSpeedX": 1, "MoverLimitXMin": -1, "MoverLimitXMax": 1.5, "MoverLimitZMin": -2, "MoverLimitZMax": 2,
            "GateType": 3, "MultiplierOfGiveAmount": 0}},
  {"Type": 18, "TransformVariables": {"Position": {"Z": 30}, "Scale": {"X": 1, "Y": 1, "Z": 1}},
   "Data": {"Value": 3, "MaxValue": 10, "MultiplierShoot": 1, "HealthEnabled": 1, "Health": 4, "SpawnNewOnMax": 1,
            "MaxRope": 5, "DefaultForwardSpeed": 2.5}},
  {"Type": 14, "TransformVariables": {"Position": {"Z": 40}, "Scale": {"X": 1, "Y": 1, "Z": 1}},
   "Data": {"MaxCapacity": 2, "CollectCountPerCapacity": 7}},
  {"Type": 37, "TransformVariables": {"Position": {"Z": 50}, "Scale": {"X": 1, "Y": 1, "Z": 1}},
   "Data": {"SpeedMultiplier": 1.5, "MoverEnabled": 1, "MoverSpeedZ": 0}},
  {"Type": 70, "TransformVariables": {"Position": {"Z": 70}, "Scale": {"X": 1, "Y": 1, "Z": 1}},
   "SaveableLevelObjects": [{"Type": 31, "TransformVariables": {"Scale": {"X": 1, "Y": 1, "Z": 1}}, "Data": {}}]}
]})");
    // The file has to be in place before Run, because the game builds Level_1 as it opens.
    Options.Scene = "game";
    Run("wait 0.1");
    const Ref<SceneObject> root = Resolve<Corvane::LevelManager>()->GetActiveLevelObject();
    ASSERT_TRUE(root);
    // Five entries at the top level; the sixth element, the saw of Type 31, hangs on the platform.
    EXPECT_EQ(root->ChildCount(), 5);

    const auto gate = root->GetComponentInChildren<Gate>();
    EXPECT_EQ(gate->Object().LocalPosition(), Vec3(-1.15f, 0, 20));
    EXPECT_NEAR(gate->Object().Euler().y, 10, 0.01);
    EXPECT_EQ(gate->Object().LocalScale(), Vec3(1, 2, 1));
    EXPECT_EQ(gate->GateType, Corvane::GateType::Range) << "the record's kind of gate wins over the template's";
    EXPECT_TRUE(gate->Locked());
    EXPECT_EQ(gate->Value, -4);
    EXPECT_EQ(gate->MaxValue, -1);
    EXPECT_EQ(gate->MultiplierShoot, 2);
    EXPECT_EQ(gate->MultiplierOfGiveAmount, 0) << "no default stands in for 0";
    EXPECT_FALSE(gate->Health.Enabled) << "only 1 is on";
    // The record gives a mover speed and limits but no MoverEnabled. That leaves the mover off,
    // while its limits are still taken over.
    EXPECT_FALSE(gate->Mover.Enabled);
    EXPECT_EQ(gate->Mover.LimitX, Vec2(-1, 1.5));
    EXPECT_EQ(gate->Mover.LimitZ, Vec2(-2, 2));

    const auto figure = root->GetComponentInChildren<game::CharCollectable>();
    EXPECT_TRUE(figure->Health.Enabled);
    EXPECT_EQ(figure->Health.Value(), 4);
    EXPECT_EQ(figure->MaxValue, 10);
    EXPECT_TRUE(figure->SpawnNewOnMax);
    EXPECT_EQ(figure->DefaultForwardSpeed, 2.5f);
    EXPECT_EQ(figure->MaxRope, 12) << "a figure keeps its template's MaxRope";

    const auto stretch = root->GetComponentInChildren<game::MiniGameSub>();
    EXPECT_EQ(stretch->MaxCapacity, 2);
    EXPECT_EQ(stretch->CollectCountPerCapacity, 7);
    const auto speeder = root->GetComponentInChildren<SpeedPlatform>();
    EXPECT_EQ(speeder->SpeedMultiplier, 1.5f);
    EXPECT_TRUE(speeder->Mover.Enabled);

    const auto platform = root->GetComponentInChildren<RotatingPlatform>();
    // The first nested element is built under the platform's first anchor, Parents[0].
    const auto saw = platform->Parents[0]->GetComponentInChildren<Obstacle>();
    ASSERT_TRUE(saw);
    EXPECT_EQ(saw->LevelObjectType, LevelObjectTypes::Obstacle_Saw);
    EXPECT_EQ(saw->Value, 0) << "a member left out reads as 0";
}

// The record of a crate. Weight is stored directly under "Data", so a crate of weight 3 is written
// as "Data":3 and not as a nested object. OnLoad copies the value from the record to the
// component, OnSave from the component to the record.
struct CrateSL : SaveableLevelObject {
    static void Describe(Fields<CrateSL>& fields) { fields.Add("Data", &CrateSL::Weight); }
    void OnLoad() override { getComponentOnLoad<TestCrate>()->Weight = Weight; }
    void OnSave() override { Weight = getComponentOnSave<TestCrate>()->Weight; }

    int Weight = 0;
};

class LevelWriterTest : public EngineTest {
protected:
    LevelWriterTest() {
        Register<TestCrate, RotatingPlatform, SaveableLevelObjectMono, LevelSaver>();
        AppState<LevelKinds>().AddFamily<CrateSL, TestCrate>(
            {LevelObjectTypes::Obstacle_Weight, LevelObjectTypes::Obstacle_Saw});
        AppState<LevelKinds>().Add<RotatingPlatformSL, RotatingPlatform>(LevelObjectTypes::RotatingPlatform);
        WriteContent("test/crate.yaml", "components: {SaveableLevelObjectMono: {}, TestCrate: {}}");
        WriteContent("test/table.yaml", R"(
components: {SaveableLevelObjectMono: {}, RotatingPlatform: {Parents: [Left, Right]}}
children: [{name: Left, at: [-1, 0, 0]}, {name: Right, at: [1, 0, 0]}]
)");
        // There is no template for Obstacle_Saw. Writing a saw works all the same, as the objects
        // to write are built from test/crate directly, but loading one fails, which the last test
        // relies on.
        WriteContent("test/prefabs.yaml", "Prefabs: {Obstacle_Weight: test/crate, RotatingPlatform: test/table}");
    }

    std::string Write(const std::string& children) { return LevelSaver::FileText(*Build("children:\n" + children), 7); }

    // Builds the elements of the text in order under a new root, with the templates of
    // test/prefabs. An element without a template ends the loop with a ContentError.
    static Ref<SceneObject> Load(const std::string& text) {
        const Ref<SceneObject> root = CreateObject("Root");
        const auto elements = FromNode<LevelSaveContainer>(ParseJson(text)).SaveableObjectList;
        for (size_t i = 0; i < elements.size(); ++i)
            elements.Load(i, LoadAsset<LevelLoaderPrefabSettings>("test/prefabs"), root);
        return root;
    }
};

TEST_F(LevelWriterTest, AGroupLeavesNoTraceButItsPlace) {
    EXPECT_EQ(Write(R"(
  - at: [0, 0, 10]
    rotate: [0, -90, 0]
    scale: 2
    children: [{use: test/crate, active: false, at: [0, 0, 0.1], components: {TestCrate: {LevelObjectType: Obstacle_Saw, Weight: 3}}}]
)"),
              R"({"LevelID":7,"SaveableObjectList":[{"TransformVariables":{"Position":{"X":-0.2,"Y":0,"Z":10},)"
              R"("Rotation":{"X":0,"Y":270,"Z":0},"Scale":{"X":2,"Y":2,"Z":2}},"Type":31,"Data":3}]})");
}

// The mirrored group takes X 1 to -1. The text must equal that of a plain crate at -1, so the
// negative scale is not passed on.
TEST_F(LevelWriterTest, AMirroredGroupSwapsSidesWithoutMirroringItsElements) {
    EXPECT_EQ(Write("\n  - {scale: [-1, 1, 1], children: [{use: test/crate, at: [1, 0, 5]}]}"),
              Write("\n  - {use: test/crate, at: [-1, 0, 5]}"));
}

TEST_F(LevelWriterTest, APlatformCarriesItsElementsOnItsAnchors) {
    const std::string text = Write(R"(
  - use: test/table
    at: [0, 0, 20]
    rotate: [0, 180, 0]
    children:
      - {name: Left, children: [{use: test/crate, components: {TestCrate: {Weight: 1}}}]}
      - {name: Right, children: [{use: test/crate, at: [0, 1, 0], components: {TestCrate: {Weight: 2}}}]}
)");
    const Ref<SceneObject> root = Load(text);
    ASSERT_EQ(root->ChildCount(), 1);
    const Ref<TestCrate> right = root->FindDescendant("Right")->GetComponentInChildren<TestCrate>();
    EXPECT_EQ(right->Weight, 2);
    // Right stands at X 1, and the half turn of the platform takes it to -1; the crate adds Y 1
    // and the platform Z 20. The tolerance allows for rounding in the rotation.
    EXPECT_LT(glm::distance(right->Object().Position(), Vec3(-1, 1, 20)), 0.001f);
    EXPECT_EQ(LevelSaver::FileText(*root, 7), text);
}

TEST_F(LevelWriterTest, WhatCannotBeWrittenOrBuiltIsRefused) {
    const auto refused = [](const char* reason) { return ThrowsMessage<ContentError>(HasSubstr(reason)); };
    // Right carries a crate and Left is empty, which the writer refuses.
    EXPECT_THAT([&] { Write("  - {use: test/table, children: [{name: Right, children: [{use: test/crate}]}]}"); },
                refused("one on each anchor"));
    EXPECT_THAT([&] { Write("  - {components: {SaveableLevelObjectMono: {}}}"); }, refused("none of the components"));
    // The first element gets through despite its unknown member; the second is reported as element
    // 2, so elements are counted from 1.
    EXPECT_THAT([&] { Load(R"({"SaveableObjectList":[{"Type":35,"Unknown":1},{"Type":31}]})"); },
                refused("element 2: there is no template for Obstacle_Saw"));
}

}  // namespace
