/*
 * Checks where rectangles and layout groups end up on the screen. Content in YAML sets anchors,
 * sizes and layout components; a test then changes something and compares the resulting edges in
 * pixels, in the order left, bottom, right, top. Changes to a rectangle must show at once, while
 * layout groups catch up when a frame runs or when Layout::Rebuild is called. The device is 1000
 * by 2000 unless a test changes it.
 */
#include "canvas_fixture.h"
#include "platform/canvas_tweens.h"

namespace {

using CanvasLayoutTest = CanvasTest;

TEST_F(CanvasLayoutTest, ContentFormsPlaceRectanglesEvenWhileInactive) {
    // A named anchor moves the pivot along with it: top_right with pos (-10, -20) puts the right
    // edge at 990 and the top at 1980. An inset lists left, top, right and bottom, so 20 from the
    // top gives 1980 and 40 from the bottom gives 40. A stretched side takes its length from the
    // inset, the other from size.
    const std::vector<std::pair<std::string, Vec4>> cases = {
        {"{size: [100, 50], pos: [10, 20]}", {460, 995, 560, 1045}},
        {"{anchor: top_right, size: 100, pos: [-10, -20]}", {890, 1880, 990, 1980}},
        {"{anchor: [0.25, 0.25], pivot: center, size: 100}", {200, 450, 300, 550}},
        {"{anchor: fill, pivot: top_left, inset: [10, 20, 30, 40]}", {10, 40, 970, 1980}},
        {"{anchor: bottom_stretch, size: [0, 100], pos: [0, 5], inset: 30}", {30, 5, 970, 105}},
        {"{anchor: [0.5, 0, 1, 0.5]}", {500, 0, 1000, 1000}},
    };
    for (const auto& [rect, edges] : cases) {
        Show("- {name: Holder, active: false, children: [{name: It, rect: " + rect + "}]}");
        EXPECT_THAT(AreaOf("It"), Spans(edges[0], edges[1], edges[2], edges[3])) << rect;
        // The copy hangs directly under Root instead of the inactive Holder and must land on the
        // same edges.
        const Ref<SceneObject> copy = Instantiate(Named("It"), Root);
        EXPECT_THAT(canvas::ScreenArea(*copy), Spans(edges[0], edges[1], edges[2], edges[3])) << "copy of " << rect;
    }
    EXPECT_THROW(Show("- {rect: {anchor: middle}}"), ContentError);
}

TEST_F(CanvasLayoutTest, ScalerFollowsTheScreenAndAMovedObjectKeepsItsDistanceToItsAnchor) {
    Root = Build(R"(
components: {Canvas: {}, CanvasScaler: {reference: [500, 1000]}}
children: [{name: It, rect: {anchor: top_right, size: 50}}])");
    Named("It")->Move({-10, 0, 0});
    EXPECT_EQ(Get<Rect>("It")->AnchoredPosition(), Vec2(-10, 0));
    // The scale is 2, as the screen is twice the reference: 10 units from the right edge are 20
    // pixels, and a size of 50 is 100 pixels.
    EXPECT_THAT(AreaOf("It"), Spans(880, 1900, 980, 2000));

    screen::SetDeviceSize(1000, 1000);
    RunFrames();
    // The height is now exactly the reference, so the scale is 1. With Match at 0 the width
    // decides and the scale is 2 again.
    EXPECT_THAT(AreaOf("It"), Spans(940, 950, 990, 1000));

    Root->GetComponent<CanvasScaler>()->Match = 0;
    RunFrames();
    EXPECT_THAT(AreaOf("It"), Spans(880, 900, 980, 1000));
}

TEST_F(CanvasLayoutTest, OffsetsAndAnchorsReachTheChildrenAtOnce) {
    Show(
        "- {name: Panel, rect: {anchor: fill}, children: [{name: Foot, rect: {anchor: bottom_stretch, size: [0, "
        "10]}}]}");
    const Ref<Rect> panel = Get<Rect>("Panel");
    panel->SetOffsetMin({20, 170});
    // No frame runs between a change and its check, so the new edges must reach the child without
    // one.
    EXPECT_THAT(AreaOf("Panel"), Spans(20, 170, 1000, 2000));
    EXPECT_THAT(AreaOf("Foot"), Spans(20, 170, 1000, 180));

    // The anchors now span 0 to 500 and 1000 to 2000. The offsets of 20 and 170 stay, which puts
    // the panel's lower left corner at (20, 1170).
    panel->SetAnchors({0, 0.5f}, {0.5f, 1});
    EXPECT_THAT(AreaOf("Foot"), Spans(20, 1170, 500, 1180));

    tween::AnchoredMoveY(Get<Rect>("Foot"), 42, 0.2f);
    RunSeconds(0.3);
    EXPECT_THAT(AreaOf("Foot"), Spans(20, 1212, 500, 1222));
}

TEST_F(CanvasLayoutTest, ReparentingKeepsThePlaceAndParkingKeepsTheAnchoredPosition) {
    Show(R"(
- {name: Left, rect: {anchor: left, size: 200}, children: [{name: It, rect: {anchor: top, size: 20}}]}
- {name: Right, rect: {anchor: right, size: 400}})");
    const Ref<SceneObject> it = Named("It");
    // Without a parent for a moment, It must still keep its anchored position. Under Right, which
    // spans 600 to 1000 and 800 to 1200, it hangs from the middle of the top edge.
    it->SetParent(nullptr, Keep::LocalPose);
    it->SetParent(Named("Right"), Keep::LocalPose);
    EXPECT_THAT(AreaOf("It"), Spans(790, 1180, 810, 1200));

    // The default keeps the place on the screen instead of the anchored position.
    it->SetParent(Named("Left"));
    EXPECT_THAT(AreaOf("It"), Spans(790, 1180, 810, 1200));
}

TEST_F(CanvasLayoutTest, ColumnFollowsOrderActivationSpacingAndIgnoredChildren) {
    Show(R"(
- name: List
  rect: {anchor: top_stretch}
  components: {ColumnLayout: {spacing: 10, padding: 20, stretch: true}, SizeFitter: {height: true}}
  children:
    - {name: A, rect: {size: 100}}
    - {name: B, rect: {size: 50}, components: {LayoutElement: {enabled: false, ignore: true}}}
    - {name: C, rect: {size: 30}})");
    // B's LayoutElement is disabled, so its ignore has no effect and B counts: 20 + 100 + 10 + 50
    // + 10 + 30 + 20 = 240.
    EXPECT_THAT(AreaOf("List"), Spans(0, 1760, 1000, 2000));
    EXPECT_THAT(AreaOf("C"), Spans(20, 1780, 980, 1810));

    // The changes build on each other. Without B, C's top is 2000 - 20 - 100 - 10 = 1870. A
    // spacing of -20 makes it 1900, and A at 200 makes it 1800. With A inactive, or C first, it is
    // 1980.
    const std::vector<std::pair<std::function<void()>, float>> topOfCAfter = {
        {[&] { Get<LayoutElement>("B")->SetEnabled(true); }, 1870},
        {[&] { Get<ColumnLayout>("List")->SetSpacing(-20); }, 1900},
        {[&] {
             Get<Rect>("A")->SetSize({0, 200});
         },
         1800},
        {[&] { Named("A")->SetActive(false); }, 1980},
        {[&] { Named("A")->SetActive(true); }, 1800},
        {[&] { Named("C")->SetSiblingIndex(0); }, 1980},
    };
    for (const auto& [change, top] : topOfCAfter) {
        change();
        RunFrames();
        EXPECT_THAT(AreaOf("C"), Spans(20, top - 30, 980, top));
    }

    // A settled group leaves its children alone.
    Get<Rect>("C")->SetAnchoredY(-500);
    RunFrames(2);
    EXPECT_EQ(Get<Rect>("C")->AnchoredPosition().y, -500);
}

TEST_F(CanvasLayoutTest, RowsShareSpareLengthAndGridsWrap) {
    Show(R"(
- rect: {anchor: bottom_stretch, size: [0, 100]}
  components: {RowLayout: {spacing: 50, align: bottom}}
  children:
    - {rect: {size: [100, 40]}}
    - {rect: {size: [0, 40]}, components: {LayoutElement: {flex: 1}}}
    - {name: Wide, rect: {size: [0, 40]}, components: {LayoutElement: {flex: 3}}}
- name: Grid
  active: false
  rect: {anchor: top_stretch}
  components: {GridLayout: {cell: [300, 100], spacing: 20, align: top}, SizeFitter: {height: true}}
  children: [{rect: {}, repeat: {count: 3}}, {name: Fourth, rect: {}}])");
    // Of 1000, two gaps take 100 and the fixed child 100. The other 800 are shared 1 to 3, so Wide
    // gets 600.
    EXPECT_THAT(AreaOf("Wide"), Spans(400, 0, 1000, 40));

    // The grid is inactive, so it is laid out by hand. Three cells and two gaps take 940 of 1000,
    // which leaves 30 at either side; the fourth cell wraps, and two rows with a gap are 220 high.
    Layout::Rebuild(*Named("Grid"));
    EXPECT_THAT(AreaOf("Grid"), Spans(0, 1780, 1000, 2000));
    EXPECT_THAT(AreaOf("Fourth"), Spans(30, 1780, 330, 1880));
}

TEST_F(CanvasLayoutTest, ANewTextResizesNestedFittersWithinTheFrame) {
    Show(R"(
- name: Pill
  rect: {anchor: left, size: [0, 80]}
  components: {RowLayout: {padding: 10}, SizeFitter: {width: true}}
  children:
    - {name: Text, rect: {size: [0, 60]}, components: {Label: {text: "1"}, SizeFitter: {width: true}}}
    - {name: Icon, rect: {size: 60}})");
    const float before = AreaOf("Pill").Max.x;
    Get<Label>("Text")->SetText("999,999,999");
    // One frame must be enough for the text's fitter, the row and the outer fitter, each of which
    // needs the result of the one inside it.
    RunFrames();

    const float textWidth = Get<Label>("Text")->PreferredSize().x;
    EXPECT_GT(AreaOf("Pill").Max.x, before);
    EXPECT_THAT(AreaOf("Pill"), Spans(0, 960, textWidth + 80, 1040));
    EXPECT_THAT(AreaOf("Icon"), Spans(textWidth + 10, 970, textWidth + 70, 1030));
}

TEST_F(CanvasLayoutTest, ResolutionKeepsItsWidthWhenTheDeviceChangesAndScalesTheSafeArea) {
    screen::SetResolution(800, 1600);
    screen::SetDeviceSize(600, 900);
    screen::SetSafeShare({{0, 0.1f}, {1, 0.75f}});
    // The width stays 800, so the height becomes 800 * 900 / 600 = 1200. A tenth of that is 120
    // and three quarters are 900.
    EXPECT_THAT(screen::SafeArea(), Spans(0, 120, 800, 900));
}

}  // namespace
