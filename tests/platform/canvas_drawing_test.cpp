/*
 * Checks what canvas::DrawScreen and canvas::DrawWorld put in their draw lists, and in which
 * order. A test builds content from YAML or shows a toast, lets frames run and reads the lists
 * back. Small helpers flatten the screen's layers to texts, pick the first image or bring a box to
 * canvas coordinates. The lists are asked for again after a change, since a list shows one moment.
 */
#include "canvas_fixture.h"
#include "platform/canvas/drawing.h"
#include "platform/clocks.h"
#include "platform/toast.h"

namespace {

using CanvasDrawingTest = CanvasTest;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> textsOf(const DrawList& list) {
    std::vector<std::string> texts;
    for (const DrawItem& item : list) {
        if (const auto* text = std::get_if<TextDraw>(&item)) texts.push_back(text->Text);
    }
    return texts;
}

// Joins the layers in the order DrawScreen gives them, so the texts come out back to front across
// canvases.
std::vector<std::string> textsOnScreen() {
    DrawList all;
    for (const canvas::ScreenLayer& layer : canvas::DrawScreen())
        all.insert(all.end(), layer.Items.begin(), layer.Items.end());
    return textsOf(all);
}

ImageDraw firstImage() {
    return std::get<ImageDraw>(canvas::DrawScreen().at(0).Items.at(0));
}

Area boundsOf(const DrawBox& box) {
    return Area{{0, 0}, box.Size}.Transformed(box.ToCanvas);
}

TEST_F(CanvasDrawingTest, DrawsBackToFrontAndOnlyWhatCanBeSeen) {
    // The screen's centre is (500, 1000). The text off screen spans 1075 to 1125, past the edge at
    // 1000. The mask spans 400 to 600, so the box from 585 to 635 is cut and the one from 605 to
    // 655 is left out.
    Show(R"(
- {rect: {size: 50}, components: {Canvas: {order: 1}, Label: {text: lifted}}}
- {rect: {size: 50}, components: {Label: {text: plain}}}
- {rect: {size: 50}, active: false, components: {Label: {text: inactive}}}
- {rect: {size: 50}, scale: 0, components: {Label: {text: shrunk}}}
- {rect: {size: 50, pos: [600, 0]}, components: {Label: {text: off screen}}}
- {components: {CanvasGroup: {alpha: 0}}, children: [{rect: {size: 50}, components: {Label: {text: faded}}}]}
- rect: {size: 200}
  components: {Mask: {}}
  children:
    - {rect: {size: 50, pos: [110, 0]}, components: {Label: {text: cut}}}
    - {rect: {size: 50, pos: [130, 0]}, components: {Label: {text: masked}}})");
    EXPECT_THAT(textsOnScreen(), ElementsAre("plain", "cut", "lifted"));

    std::vector<std::string> listed;
    for (const Ref<Label>& label : canvas::VisibleLabels()) listed.push_back(label->Text());
    EXPECT_EQ(listed, textsOnScreen());
    EXPECT_THAT(canvas::DrawWorld({500, 1000, -5}, Quat(1, 0, 0, 0), 100), IsEmpty());
}

TEST_F(CanvasDrawingTest, AnImageInheritsAlphaClipAndTheLookOfItsButton) {
    Show(R"(
- name: Button
  rect: {size: 200}
  components: {CanvasGroup: {alpha: 0.5}, Mask: {}, Button: {sink: 10, pressed_scale: 0.5}}
  children: [{rect: {size: 100}, components: {Image: {color: [1, 0, 0, 0.5]}}}])");
    // The image's own alpha of 0.5 times the group's 0.5.
    EXPECT_EQ(firstImage().Tint, (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(firstImage().Clip.value().Max, Vec2(600, 1100));

    // A press that does not move: the image shrinks from 100 to 50 and its centre sinks from 1000
    // to 990, so it spans 965 to 1015 upwards.
    Drag({500, 1000}, {500, 1000}, 1);
    EXPECT_THAT(boundsOf(firstImage()), Spans(475, 965, 525, 1015));
    Release();
    EXPECT_THAT(boundsOf(firstImage()), Spans(450, 950, 550, 1050));

    Get<Button>("Button")->Interactable = false;
    EXPECT_EQ(firstImage().Grey, 1);
}

TEST_F(CanvasDrawingTest, TheWorldIsDrawnFarToNearWithinRange) {
    Build(R"(
children:
  - {at: [0, 0, 5], rotate: [0, 90, 0], components: {Label: {text: near, size: 0.5, face_camera: true}}}
  - {at: [0, 0, -5], components: {Label: {text: behind, size: 0.5}}}
  - {at: [0, 0, 500], components: {Label: {text: beyond, size: 0.5}}}
  - at: [0, 0, 20]
    scale: 0.01
    rect: {size: 100}
    components: {Canvas: {world: true}}
    children: [{rect: {anchor: fill}, components: {Label: {text: far}}}])");
    RunFrames();
    const DrawList list = canvas::DrawWorld(Vec3(0), Quat(1, 0, 0, 0), 100);
    ASSERT_THAT(textsOf(list), ElementsAre("far", "near"));
    // 100 units at a scale of 0.01 make a square of 1 around the axis.
    EXPECT_THAT(boundsOf(std::get<TextDraw>(list[0])), Spans(-0.5f, -0.5f, 0.5f, 0.5f));
    // The object is turned by 90 degrees, but facing the camera undoes that: one unit along the
    // label's x axis leads to x 1 at depth 5.
    EXPECT_LT(glm::distance(std::get<TextDraw>(list[1]).ToCanvas * Vec4(1, 0, 0, 1), Vec4(1, 0, 5, 1)), 0.001f);
    EXPECT_THAT(textsOnScreen(), IsEmpty());
}

TEST_F(CanvasDrawingTest, AToastReplacesTheLastLetsTapsThroughAndLeavesWhileTimeStandsStill) {
    // With time stopped, the toast has to come and go by a clock that ignores the time scale.
    clocks::SetTimeScale(0);
    toast::Show("first");
    toast::Show("second", Color{0.5f, 0.5f, 0.5f, 1});
    RunSeconds(0.5);
    ASSERT_THAT(textsOnScreen(), ElementsAre("second"));
    EXPECT_EQ(firstImage().Tint, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(canvas::HitAt(canvas::ScreenArea(canvas::VisibleLabels()[0]->Object()).Center()));

    RunSeconds(5);
    EXPECT_FALSE(FindObject("Toast", Include::Inactive));
}

}  // namespace
