#include "framework/flow/level_prefab.h"
#include "framework/levels/level_kinds.h"
#include "framework/levels/level_loader.h"
#include "framework/levels/level_loader_prefab_settings.h"
#include "framework/levels/level_manager.h"
#include "framework/levels/level_saver.h"
#include "framework/levels/rotating_platform.h"
#include "platform/content.h"
#include "support/engine_test.h"
#include "support/game_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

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
        EXPECT_TRUE(LevelSaver::FileText(layout->Object(), id) == committed) << "out of date: run scripts/write-levels";

        SceneObject& built = Resolve<LevelLoader>()->LoadLevel(id)->Object();
        EXPECT_EQ(LevelSaver::FileText(built, id), committed);
        Destroy(built);
        Game().Step();
    }
}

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
        WriteContent("test/prefabs.yaml", "Prefabs: {Obstacle_Weight: test/crate, RotatingPlatform: test/table}");
    }

    std::string Write(const std::string& children) { return LevelSaver::FileText(*Build("children:\n" + children), 7); }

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
    EXPECT_LT(glm::distance(right->Object().Position(), Vec3(-1, 1, 20)), 0.001f);
    EXPECT_EQ(LevelSaver::FileText(*root, 7), text);
}

TEST_F(LevelWriterTest, WhatCannotBeWrittenOrBuiltIsRefused) {
    const auto refused = [](const char* reason) { return ThrowsMessage<ContentError>(HasSubstr(reason)); };
    EXPECT_THAT([&] { Write("  - {use: test/table, children: [{name: Right, children: [{use: test/crate}]}]}"); },
                refused("one on each anchor"));
    EXPECT_THAT([&] { Write("  - {components: {SaveableLevelObjectMono: {}}}"); }, refused("none of the components"));
    EXPECT_THAT([&] { Load(R"({"SaveableObjectList":[{"Type":35,"Unknown":1},{"Type":31}]})"); },
                refused("element 2: there is no template for Obstacle_Saw"));
}

}  // namespace
