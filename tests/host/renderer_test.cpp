/*
 * Draws small scenes into an offscreen image and checks pixel colours and the number of triangles
 * spent. Add and Build put objects into the world, Draw runs one frame of the app with the
 * renderer inside it and keeps a copy of the pixels, and Pixel reads from that copy. Triangles
 * tells of the latest Draw, so tests compare two draws to learn what a change costs. The later
 * tests cover pictures of models, which are taken within a frame and then shown on a canvas.
 */
#include "host/desktop/renderer.h"

#include <fmt/format.h>

#include "host/desktop/font_metrics.h"
#include "host/desktop/gl_context.h"
#include "host/desktop/world/picture_studio.h"
#include "platform/content.h"
#include "platform/mesh.h"
#include "platform/screen.h"
#include "support/engine_test.h"

namespace {

const Vec3 kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite(255);

MATCHER_P(Shows, expected, testing::PrintToString(std::vector{expected.r, expected.g, expected.b})) {
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    // Leaves room for rounding and blending: 6 off in each channel is a distance of 10.4 and
    // passes, 7 off is 12.1 and fails.
    return glm::distance(arg, expected) < 12;
}

/// The camera looks down the track from the origin under a blue sky. Ten units ahead, a unit is ten pixels.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        UseFontMetrics();
        screen::SetDeviceSize(200, 200);
        // The sky has the same blue in each direction, so blue at a pixel means that nothing was
        // drawn there. Haze fades things into it between 20 and 40 units.
        Build(R"(components:
          Camera: {fov: 90, layers: [Default]}
          Skybox: {sky: {zenith: "#0000FF", horizon: "#0000FF", nadir: "#0000FF", haze: [20, 40], shadow: "#808080"}})");
    }

    void Add(const std::string& place, const std::string& mesh) {
        Build("{" + place + ", components: {Mesh: {" + mesh + "}}}");
    }

    void Draw() {
        App->Frame(1.0 / 60, [this] { Painter.Draw(); });
        _picture = Painter.ReadPixels();
    }

    /// Counted right and up from the middle.
    Vec3 Pixel(int x, int y) const {
        // Rows are stored from the top, so y 0 is row 100 and y 50 is row 50. Both coordinates
        // reach about 100 from the middle, and at() throws beyond the end of the data.
        const uint8_t* rgba = &_picture.Rgba.at(4 * ((100 - y) * _picture.Width + 100 + x));
        return {rgba[0], rgba[1], rgba[2]};
    }

    // Declared before the painter, so that the context is made first and outlives it.
    GlContext Context = GlContext::Offscreen();
    Renderer Painter{Renderer::Multisampling::Always};

private:
    Bitmap _picture;
};

TEST_F(RendererTest, ShowsOutsidesTheRightWayRoundEvenWhenMirrored) {
    // A small green box sits inside the red one. Were the near faces dropped in place of the far
    // ones, green would show in the middle. A scale of -1 reverses the winding of the triangles,
    // which is where that could go wrong.
    const std::string cored = R"(parts: [{shape: box, size: 3, color: "#FF0000"}, {shape: box, color: "#00FF00"}])";
    Add("at: [5, 5, 10]", cored);
    Add("at: [-5, -5, 10], scale: [-1, 1, 1]", cored);
    Draw();
    EXPECT_THAT(Pixel(50, 50), Shows(kRed));
    EXPECT_THAT(Pixel(-50, -50), Shows(kRed));
    EXPECT_THAT(Pixel(-50, 50), Shows(kBlue));
}

TEST_F(RendererTest, SpendsNoTrianglesOnWhatCannotBeSeen) {
    Draw();
    const int skyOnly = Painter.Triangles();
    // In turn: behind the camera, outside the view (x 20 at depth 10 is 200 pixels out), past the
    // end of the haze, shrunk to nothing, on a layer the camera leaves out, and inactive.
    for (const char* place : {"at: [0, 0, -5]", "at: [20, 0, 10]", "at: [0, 0, 45]", "at: [0, 0, 5], scale: 0",
                              "at: [0, 0, 5], layer: UI", "at: [0, 0, 5], active: false"}) {
        Add(place, "shape: box");
    }
    Add("at: [0, 0, 30]", R"(shape: box, size: [9, 9, 0.1], color: "#FF0000")");
    Draw();
    // The 12 are two triangles for each of the box's six sides. At depth 30 the box is halfway
    // through the haze, so its red is half blue.
    EXPECT_EQ(Painter.Triangles(), skyOnly + 12);
    EXPECT_THAT(Pixel(0, 0), Shows((kRed + kBlue) / 2.0f));
}

TEST_F(RendererTest, ALabelIsClearOfItsOwnPanelAndTintedByANearerOne) {
    // The alpha of 80 is about one half. This panel shares the label's depth and must not tint it,
    // while the green one at depth 8 covers the right half and must.
    Add("at: [0, 0, 10]", R"(shape: box, size: [18, 18, 0.1], color: "#FF000080")");
    Add("at: [4, 0, 8]", R"(shape: box, size: [8, 18, 0.1], color: "#00FF0080")");
    Build("{at: [0, 0, 10], rect: {size: [10, 2]}, components: {Canvas: {world: true}, Image: {}}}");
    Draw();
    EXPECT_THAT(Pixel(-30, 0), Shows(kWhite));
    EXPECT_THAT(Pixel(30, 0), Shows((kWhite + kGreen) / 2.0f));
    // Beside the label the layers add up from the back: half red over blue, then half green over
    // that, which leaves a quarter each of red and blue.
    EXPECT_THAT(Pixel(30, 50), Shows((kRed + kBlue) / 4.0f + kGreen / 2.0f));
}

TEST_F(RendererTest, DrawsPatternsCutoffsShadowsAndParticles) {
    // The middle of the box is white, and two units to the right, half a period further, the band
    // is red.
    Add("at: [-5, 5, 10]", R"(shape: box, size: [8, 4, 0.1], material:
        {pattern: bands, pattern_color: "#FF0000", along: [1, 0, 0], period: 4, offset: [2, 0, 0]})");
    // The box spans y 30 to 70 on the screen. A cutoff at its middle keeps the lower half, so 40
    // is white and 60 is sky.
    Add("at: [5, 5, 10]", "shape: box, size: [4, 4, 0.1], material: {cutoff: 0}");
    Add("at: [0, -5, 10]", "shape: quad, size: 19");
    // The box is 0.2 wide and its shadow 8. Pixel 6 is 0.6 units from the middle, beside the box
    // but in the shadow; pixel 60 is 6 units out and past it.
    Add("at: [0, -4.9, 10]", "shape: box, size: 0.2, shadow: 8, shadow_height: -5");
    Build(R"({at: [0, 0, 10], components: {ParticleSystem:
        {PlayOnEnable: true, Bursts: [{Count: 1}], Look: Puff, Speed: 0, Size: 2, Colors: ["#00FF00"]}}})");
    Draw();
    EXPECT_THAT(Pixel(-50, 50), Shows(kWhite));
    EXPECT_THAT(Pixel(-30, 50), Shows(kRed));
    EXPECT_THAT(Pixel(50, 40), Shows(kWhite));
    EXPECT_THAT(Pixel(50, 60), Shows(kBlue));
    EXPECT_THAT(Pixel(6, -50), Shows(kWhite / 2.0f));
    EXPECT_THAT(Pixel(60, -50), Shows(kWhite));
    EXPECT_THAT(Pixel(0, 0), Shows(kGreen));
}

TEST_F(RendererTest, MeshesAreLeftOutOnlyWhenWhollyBehindAnOpaqueImage) {
    // This box spans x 30 to 70 and the image ends at 50, so the part that sticks out has to be
    // drawn.
    Add("at: [5, 0, 10]", R"(shape: box, size: [4, 2, 0.1], color: "#FF0000", glow: 1)");
    Build("{components: {Canvas: {}}, children: [{rect: {size: 100}, components: {Image: {}}}]}");
    Draw();
    EXPECT_THAT(Pixel(49, 0), Shows(kWhite));
    EXPECT_THAT(Pixel(50, 0), Shows(kRed));

    const int triangles = Painter.Triangles();
    // The ball reaches only 10 pixels from the middle, all of it behind the image, so it should
    // cost nothing.
    Add("at: [0, 0, 10]", "shape: sphere, size: 2");
    Draw();
    EXPECT_EQ(Painter.Triangles(), triangles);
}

TEST_F(RendererTest, CanvasesShowModelsAndCamerasOnAClearBackground) {
    // The ball is tiny and far from its origin, yet should fill its picture. Red at 42 above the
    // middle shows that it does, and blue near the corner shows that the rest is clear.
    WriteContent(
        "templates/ball.yaml",
        R"({at: [30, 2, 1], components: {Mesh: {shape: sphere, size: 0.2, color: "#FF0000", glow: 1, material: {gloss: 0}}}})");
    WriteContent("templates/broken.yaml", "components: {Mesh: {shape: blob}}");
    Build("components: {Camera: {picture: side, fov: 90, layers: [UI]}}");
    // At depth 2 the side camera sees 2 units up and down, drawn over 50 pixels each way. The box
    // covers heights 0 to 2, so it fills the upper half of the picture and leaves the lower half
    // clear.
    Add("at: [0, 1, 2], layer: UI", R"(shape: box, size: [4, 2, 0.1], color: "#00FF00")");
    Build(R"(
components: {Canvas: {}}
children:
  - {name: Model, rect: {size: 100, pos: [-50, 0]}, components: {Image: {sprite: "model:templates/ball"}}}
  - {name: Side, rect: {size: 100, pos: [50, 0]}, components: {Image: {sprite: "camera:side"}}}
  - {name: Broken, rect: {size: 100}, components: {Image: {sprite: "model:templates/broken"}}})");
    Draw();
    Draw();
    EXPECT_THAT(Pixel(-50, 42), Shows(kRed));
    EXPECT_THAT(Pixel(-92, 42), Shows(kBlue));
    EXPECT_THAT(Pixel(50, 25), Shows(kGreen));
    EXPECT_THAT(Pixel(50, -25), Shows(kBlue));
    // Two frames asked for the broken model, but it is reported once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("templates/broken")));
}

int finestTrianglesOf(const std::string& name) {
    int triangles = 0;
    for (const Ref<Mesh>& mesh : LoadTemplate(name)->GetComponentsInChildren<Mesh>())
        triangles += int(mesh->Baked(Mesh::Distance::Near)->Indices.size() / 3);
    return triangles;
}

TEST_F(RendererTest, AModelIsPhotographedOnceForEachSizeOfItsFinestMeshes) {
    WriteContent("templates/ball.yaml", "components: {Mesh: {shape: sphere, size: 3}}");
    const int ball = finestTrianglesOf("templates/ball");
    // Unless the far form is coarser, the counts below could not tell which of the two was
    // photographed.
    ASSERT_LT(LoadTemplate("templates/ball")->GetComponent<Mesh>()->Baked(Mesh::Distance::Far)->Indices.size() / 3,
              ball);
    // More than a frame's allowance for pictures, which it takes alone.
    std::string crowd = "children:";
    // The bound is included, so the crowd is one ball larger than what fits. If the allowance were
    // 1000 and a ball 300, i would run from 0 to 3 and give 1200.
    for (int i = 0; i <= PictureStudio::kTrianglesPerFrame / ball; ++i)
        crowd += fmt::format("\n  - {{at: [{}, 0, 0], components: {{Mesh: {{shape: sphere, size: 3}}}}}}", 3 * i);
    WriteContent("templates/crowd.yaml", crowd);
    const Ref<SceneObject> canvas = Build(R"(
components: {Canvas: {}}
children:
  - {name: Small, rect: {size: 24}, components: {Image: {sprite: "model:templates/ball"}}}
  - {name: Large, active: false, rect: {size: 160}, components: {Image: {sprite: "model:templates/ball"}}}
  - {name: Again, active: false, rect: {size: 24}, components: {Image: {sprite: "model:templates/ball"}}}
  - {name: Crowd, active: false, rect: {size: 24}, components: {Image: {sprite: "model:templates/crowd"}}})");
    const struct {
        const char* Shown;
        // The triangles that taking the picture should add. Again has the same model and size as
        // Small, so it uses that picture and adds none, while Large needs one of its own.
        int Triangles;
    } cases[] = {{"Small", ball}, {"Large", ball}, {"Again", 0}, {"Crowd", finestTrianglesOf("templates/crowd")}};
    for (const auto& [shown, triangles] : cases) {
        canvas->Find(shown)->SetActive(true);
        Draw();
        const int withPictures = Painter.Triangles();
        EXPECT_FALSE(Painter.IsMissingPictures()) << shown;
        Draw();
        // The first draw pays for the picture and the canvas, the second for the canvas alone, so
        // the difference is the picture.
        EXPECT_EQ(withPictures - Painter.Triangles(), triangles) << shown;
    }
}

// A page of cells that asks for more than a frame's allowance shows each picture as soon as it is taken.
TEST_F(RendererTest, PicturesBeyondAFramesAllowanceWaitForTheNextFrames) {
    // Ten cells to a row, 20 pixels apart, from the top left. Cell 13 is the fourth of the second
    // row, at (-30, 70).
    const auto centreOf = [](int cell) { return glm::ivec2(-90 + 20 * (cell % 10), 90 - 20 * (cell / 10)); };
    const auto writeBall = [&](int i) {
        // Each cell gets a model file of its own, so that no picture can serve two cells.
        WriteContent(fmt::format("templates/ball{}.yaml", i),
                     R"(components: {Mesh: {shape: sphere, size: 3, color: "#FF0000", glow: 1}})");
        return fmt::format(
            "\n  - {{rect: {{size: 20, pos: [{}, {}]}}, components: {{Image: {{sprite: "
            "\"model:templates/ball{}\"}}}}}}",
            centreOf(i).x, centreOf(i).y, i);
    };
    std::string cells = "components: {Canvas: {}}\nchildren:" + writeBall(0);
    // The quotient is how many balls fit into one frame, so at least two cells must wait. With an
    // allowance of 1000 and balls of 300, three of five would fit.
    const int count = PictureStudio::kTrianglesPerFrame / finestTrianglesOf("templates/ball0") + 2;
    for (int i = 1; i < count; ++i) cells += writeBall(i);
    const auto shows = [&](int cell) { return glm::distance(Pixel(centreOf(cell).x, centreOf(cell).y), kRed) < 12; };
    Draw();
    const int beforeCells = Painter.Triangles();
    Build(cells);
    std::vector<int> frames;
    // Ten frames are the limit, so a picture that never arrives ends in a failed check below and
    // not in an endless loop.
    for (bool isMissing = true; isMissing && frames.size() < 10;) {
        Draw();
        frames.push_back(Painter.Triangles() - beforeCells);
        isMissing = Painter.IsMissingPictures();
        if (frames.size() == 1) {
            EXPECT_TRUE(shows(0));
            EXPECT_FALSE(shows(count - 1)) << "not yet taken";
        }
    }
    // With the pictures taken, this frame costs just the cells. It is the base to which each
    // earlier frame may add one allowance at the most.
    Draw();
    const int cellsAlone = Painter.Triangles() - beforeCells;
    EXPECT_GE(frames.size(), 2u);
    for (int triangles : frames) EXPECT_LE(triangles, cellsAlone + PictureStudio::kTrianglesPerFrame);
    for (int cell = 0; cell < count; ++cell) EXPECT_TRUE(shows(cell)) << cell;
}

}  // namespace
