/*
 * Bakes meshes from short YAML fields and checks the geometry by measurement instead of against
 * stored vertices: enclosed volume, bounds, seams and sections. Further tests cover what copies of
 * a mesh share, and whether a camera's point conversions agree with its own matrices. MeshOf
 * builds a scene object through the engine fixture, so the meshes under test are live components.
 */
#include "platform/mesh.h"

#include <numbers>

#include "platform/camera.h"
#include "platform/content.h"
#include "platform/screen.h"
#include "support/engine_test.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class MeshTest : public EngineTest {
protected:
    Ref<Mesh> MeshOf(const std::string& fields) {
        // The fields are spliced into a YAML flow map, so callers write them without the outer
        // braces.
        return Build("components: {Mesh: {" + fields + "}}")->GetComponent<Mesh>();
    }
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(Vec3(arg), expected) < 0.01f;
}

/// What the triangles enclose, measured from `origin`: the same from anywhere only if they are closed, and positive
/// only if they face outwards.
float VolumeOf(const Geometry& geometry, Vec3 origin = {}) {
    const auto corner = [&](size_t index) { return geometry.Vertices[geometry.Indices[index]].Position - origin; };
    float volume = 0;
    for (size_t i = 0; i < geometry.Indices.size(); i += 3) {
        // Each triangle adds the signed volume of the tetrahedron it forms with the origin;
        // corners one unit along x, y and z add 1/6. The index count must be a multiple of three.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, ShapesAreClosedFaceOutwardsAndHaveTheirVolume) {
    // Sizes are full extents, not radii. A capsule of size [2, 3, 2] is a sphere of radius 1 plus
    // a cylinder 1 high, 4/3 pi + pi = 7/3 pi. A round of 5 on a box of 2 is held to half the
    // size, which leaves a sphere. The two outlines wind in opposite directions, yet both solids
    // must face outwards, and so must the part under a negative scale.
    const std::pair<const char*, float> cases[] = {
        {"shape: box, size: [1, 2, 3]", 6},
        {"shape: rounded_box, size: [1, 2, 3], round: 0.05", 6},
        {"shape: rounded_box, size: 2, round: 5", kPi * 4 / 3},
        {"shape: sphere, size: [2, 4, 1]", kPi * 4 / 3},
        {"shape: sphere, size: 2, faceted: true", kPi * 4 / 3},
        {"shape: dome, size: [2, 1, 2]", kPi * 2 / 3},
        {"shape: capsule, size: [2, 3, 2]", kPi * 7 / 3},
        {"shape: cylinder, size: [2, 3, 1], round: 0.05", kPi * 1.5f},
        {"shape: cone, size: [2, 3, 2]", kPi},
        {"shape: torus, size: [4.2, 0.2, 4.2]", kPi * kPi * 0.04f},
        {"shape: torus, size: [4.2, 0.2, 4.2], arc: 180", kPi * kPi * 0.02f},
        {"shape: lathe, outline: [[0, 0], [1, 0], [1, 1], [0, 1]]", kPi},
        {"shape: extrude, thickness: 2, outline: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]", 6},
        {"shape: extrude, round: 0.01, thickness: 1, outline: [[0, 0], [1, 0], [2, 0], [2, 2], [1, 1], [0, 2]]", 3},
        {"shape: star, size: [2, 2, 1], tips: 4, inner: 0.5", std::sqrt(2.0f)},
        {"shape: tube, thickness: 0.2, points: [[0, 0, 0], [0, 2, 0], [0, 5, 0]]", kPi * 0.05f},
        {"shape: tube, thickness: 0.2, strands: 2, points: [[0, 0, 0], [0, 0, 5]]", kPi * 0.045f},
        {"shape: box, at: [3, 0, 1], mirror: xz", 4},
        {"scale: [-1, 1, 1], parts: [{shape: box, at: [1, 0, 0], mirror: x}]", 2},
    };
    for (const auto& [fields, volume] : cases) {
        SCOPED_TRACE(fields);
        const Geometry& fine = *MeshOf(std::string(fields) + ", detail: 3")->Baked();
        // Flat facets cut a little off curved shapes, hence the 7% allowance even at the higher
        // detail.
        EXPECT_NEAR(VolumeOf(fine), volume, volume * 0.07f);
        const Geometry& coarse = *MeshOf(fields)->Baked(Mesh::Distance::Far);
        EXPECT_GT(VolumeOf(coarse), 0);
        // The far version may lose volume but not become open: a hole would make the sum depend on
        // where it is measured from.
        EXPECT_NEAR(VolumeOf(coarse, {5, -7, 3}), VolumeOf(coarse), 1e-3f);
        for (const Geometry::Vertex& vertex : coarse.Vertices) ASSERT_NEAR(glm::length(vertex.Normal), 1, 1e-3f);
    }
}

TEST_F(MeshTest, AClosedCordMeetsItselfWithoutAGap) {
    const Geometry& loop = *MeshOf(
                                "shape: tube, closed: true, strands: 3, twist: 1.3, thickness: 0.2, "
                                "points: [[1, 0, 0], [0, 0.7, 1], [-1, 0, 0.3], [0, 0.2, -1]]")
                                ->Baked();
    const auto firstRing = std::span(loop.Vertices).first(9);
    for (const Geometry::Vertex& last : std::span(loop.Vertices).last(9)) {
        // Compares with any vertex of the first ring, not the one at the same index, because
        // twisted strands may arrive in another strand's place. Colours must match as well, or the
        // seam would show.
        EXPECT_TRUE(std::ranges::any_of(firstRing, [&](const Geometry::Vertex& first) {
            return glm::distance(first.Position, last.Position) < 1e-3f && first.Rgba == last.Rgba;
        }));
    }
}

TEST_F(MeshTest, PartsArePlacedColouredAndSplitByMaterial) {
    // The second copy is turned 90 degrees about y, which carries the box from z = 2 to x = 2.
    // Together they reach from -0.5 to 2.5 in x and z; doubled by the scale and lifted by 10, that
    // gives the bounds expected below.
    WriteContent("models/post.yaml", "parts: [{shape: box, at: [0, 0, 2], repeat: {count: 2, turn: [0, 90, 0]}}]");
    const Geometry& geometry = *MeshOf(R"(color: "#FF0000", parts: [
        {shape: box, color: "#00FF0080"}, {shape: quad, slot: 1}, {model: models/post, at: [0, 10, 0], scale: 2}])")
                                    ->Baked();

    ASSERT_EQ(geometry.Sections.size(), 3u);
    // Sections do not follow the order of the parts: the opaque one of slot 0 comes first, then
    // the translucent one, then slot 1. The posts name no colour and take the red of the mesh
    // around them.
    const Geometry::Section& posts = geometry.Sections[0];
    EXPECT_THAT(posts.Bounds.Min, IsNear(Vec3(-1, 9, -1)));
    EXPECT_THAT(posts.Bounds.Max, IsNear(Vec3(5, 11, 5)));
    EXPECT_EQ(geometry.Vertices[geometry.Indices[posts.FirstIndex]].Rgba, glm::u8vec4(255, 0, 0, 255));
    EXPECT_TRUE(geometry.Sections[1].IsTranslucent);
    EXPECT_EQ(geometry.Sections[2].Slot, 1);
}

TEST_F(MeshTest, ShapesWithoutTheirPointsAreContentErrors) {
    // The second case shows that a fault inside a nested part is reported too. The error comes
    // while the object is built, before anything is baked.
    for (const char* fields : {"shape: tube", "parts: [{shape: extrude, outline: [[0, 0]]}]", "shape: blob"}) {
        EXPECT_THROW(MeshOf(fields), ContentError) << fields;
    }
}

TEST_F(MeshTest, CopiesShareGeometryAndMaterialsUntilOneTakesItsOwn) {
    const Ref<Mesh> first = MeshOf("shape: sphere, material: {glow: 0.5}");
    const Ref<Mesh> second = Instantiate(first);
    EXPECT_EQ(first->Baked(), second->Baked());
    EXPECT_EQ(first->Materials(), second->Materials());

    // The first call splits this mesh from the shared material, keeping its glow of 0.5; later
    // calls return the same copy. The change to it must not reach the first mesh.
    const Ref<Material> own = second->OwnMaterial();
    own->Glitter = 1;
    EXPECT_EQ(second->OwnMaterial(), own);
    EXPECT_EQ(own->Glow, 0.5f);
    EXPECT_EQ(first->MaterialAt().Glitter, 0);

    const Ref<Mesh> third = Instantiate(second);
    const std::vector<Ref<Material>> beforeFlash = second->Materials();
    second->SetMaterials(first->Materials());
    // Swapping materials for a moment and putting the saved list back must restore the mesh's own
    // material, glitter included.
    second->SetMaterials(beforeFlash);
    EXPECT_EQ(second->MaterialAt().Glitter, 1);

    Destroy(second->Object());
    RunFrames();
    // The copy made from the second mesh must keep its material after that mesh is destroyed.
    EXPECT_EQ(third->MaterialAt().Glitter, 1);
}

TEST_F(MeshTest, CameraPointsAgreeWithItsProjection) {
    screen::SetResolution(800, 1600);
    Build("components: {Camera: {picture: shop}}");
    // A camera that renders into a picture does not count as the main one.
    EXPECT_FALSE(Camera::Main());
    Build("{at: [1, 7, -8], rotate: [29, 10, 0], components: {Camera: {fov: 50}}}");
    const Ref<Camera> camera = Camera::Main();

    // The point lies 3 to the side and 14 ahead, about 12 degrees off, just past the camera's turn
    // of 10. It therefore falls right of the middle at 400, which a mirrored projection would not
    // give.
    const Vec3 point(4, 1, 6), onScreen = camera->WorldToScreen(point);
    const Vec4 clip = camera->Projection(0.5f) * camera->ViewMatrix() * Vec4(point, 1);
    EXPECT_GT(onScreen.x, 400);
    // Clip coordinates from -1 to 1 are mapped to 0 to 800 and 0 to 1600 pixels, and z carries the
    // depth, which ScreenToWorld needs to find the way back.
    EXPECT_THAT(onScreen, IsNear(Vec3((Vec2(clip) / clip.w + 1.0f) * Vec2(400, 800), clip.w)));
    EXPECT_THAT(camera->ScreenToWorld(onScreen), IsNear(point));
}

}  // namespace
