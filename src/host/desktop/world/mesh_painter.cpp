/*
 * Paints one section of a geometry at a time with a shader variant chosen for its material. Paint
 * picks the variant, fills its uniforms from the view, the placement and the material, sets
 * culling and winding, and draws from a buffer cached per geometry. Programs are built and buffers
 * uploaded at first use; DropUnused later frees the buffers, while the programs stay.
 */
#include "host/desktop/world/mesh_painter.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_inverse.hpp>

#include "host/desktop/world/mesh_shader.h"
#include "platform/clocks.h"

namespace {

/// A model with a longer diagonal is ground or scenery. It fills much of the picture, so it is lit at its vertices.
constexpr float kLargestGlossy = 7;

/// In the order of MeshPainter::Surface.
constexpr std::array kDefines{"", "#define PATTERN stripes", "#define PATTERN waves", "#define GLOSSY",
                              "#define GLOSSY\n#define EFFECTS\n#define PATTERN anyPattern"};

// One direction to the eye serves the whole picture, as if the viewer were far away, so the
// halfway vector for highlights is computed once here and not at each pixel.
void setLight(const gl::Program& program, const View& view) {
    const Sky& sky = view.Light;
    program.Set("uSunDirection", view.SunDirection);
    program.Set("uSun", Rgb(sky.Sun));
    program.Set("uSkyLight", Rgb(sky.SkyLight));
    program.Set("uGroundLight", Rgb(sky.GroundLight));
    program.Set("uToEye", -view.Forward);
    program.Set("uHalfway", Normalized(view.SunDirection - view.Forward));
}

/// What stands against the sky fades into the sky behind it.
Color hazeAround(Vec3 point, const View& view) {
    return point.y > 0 && view.Light.HazeAt(view.DepthOf(point)) > 0 ? view.Light.ColorBehind(point, view.Eye)
                                                                     : view.Light.Horizon;
}

void setPlace(const gl::Program& program, const MeshDraw& draw, const View& view) {
    const Mat4& toWorld = *draw.ToWorld;
    const Vec2 haze = view.Light.Haze;
    program.Set("uHazeColor", Rgb(hazeAround(toWorld * Vec4(draw.Section->Bounds.Center(), 1), view)));
    program.Set("uToClip", view.WorldToClip * toWorld);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. It
    // needs an invertible matrix, which Paint ensures by leaving early on a zero determinant.
    program.Set("uTurnNormal", glm::inverseTranspose(glm::mat3(toWorld)));
    // Folds the depth formula into one vector in model space, so that its dot product with a
    // vertex gives 0 where haze begins and 1 where it is full. With haze from 20 to 60, a depth of
    // 30 gives 0.25.
    program.Set("uToHaze", Vec4(view.Forward, view.DepthOf({}) - haze.x) * toWorld / (haze.y - haze.x));
}

void setPattern(const gl::Program& program, const Material& material, const Mat4& toWorld) {
    const Vec3 scale(glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2]));
    // A pattern that is not fixed in the world moves and turns with the model, but keeps the
    // model's scale, so that scaling up a model adds periods and does not stretch them.
    const Mat4 toPattern = material.IsPatternInWorld ? toWorld : Compose({}, {}, scale);
    const Vec3 moved = material.Offset + material.Scroll * float(clocks::Time());
    const auto periodsAlong = [&](Vec3 axis) {
        // The dot product of this vector with a vertex counts periods along the axis. With a
        // period of 2 and a shift of 1 along the axis, a point at 5 gives (5 - 1) / 2 = 2.
        return Vec4(axis, -glm::dot(axis, moved)) * toPattern / material.Period;
    };
    program.Set("uToPatternU", periodsAlong(Normalized(material.Along)));
    program.Set("uToPatternV", periodsAlong(Normalized(material.Across)));
    program.Set("uPatternColor", Rgba(material.PatternColor));
    // The shader's zigzag spreads evenly over 0 to 1, so a coverage of 0.3 gives an edge of 0.7,
    // and 30% of each stripe's period lies above it.
    program.Set("uEdge", 1 - material.Coverage);
}

void setGloss(const gl::Program& program, float gloss, const Sky& sky) {
    program.Set("uGloss", gloss);
    // The shared program of Surface::Any has its gloss code compiled in, so a matte surface drawn
    // with it needs both gloss and rim at zero.
    program.Set("uRim", gloss > 0 ? Rgb(sky.Rim) * sky.Rim.a : Vec3(0));
}

void setMaterial(const gl::Program& program, const Material& material) {
    program.Set("uTint", Rgba(material.Tint));
    program.Set("uSolid", float(material.IsSolid));
    program.Set("uGlow", material.Glow);
    program.Set("uGlitter", material.Glitter);
    program.Set("uTime", float(clocks::Time()));
    program.Set("uPattern", int(material.PatternKind));
    program.Set("uIsCut", int(material.CutoffHeight.has_value()));
    program.Set("uCutoff", material.CutoffHeight.value_or(0));
    // An alpha of 0 tells the shader to discard what is above the cut; otherwise that part takes
    // this colour.
    program.Set("uAboveCutoff", material.AboveCutoff ? Rgba(*material.AboveCutoff) : Vec4(0));
}

}  // namespace

int MeshPainter::Paint(const MeshDraw& draw, const View& view) {
    const Material& material = *draw.Look;
    const Mat4& toWorld = *draw.ToWorld;
    const float volume = glm::determinant(glm::mat3(toWorld));
    // A model flattened to zero volume has no inverse for its normals, so it is skipped.
    if (volume == 0) return 0;

    // Measures the whole model, before scaling, so its sections agree. A box of 4 by 4 by 4 has a
    // diagonal of about 6.9 and is small; one of 5 by 5 by 5, at about 8.7, is not.
    const bool isSmall = glm::length((*draw.Model)->Bounds.Size()) < kLargestGlossy;
    const bool isGlossy = material.Gloss > 0 && material.Glow < 1 && isSmall;
    const gl::Program& program = programFor(surfaceOf(material, isGlossy));
    program.Use();
    setLight(program, view);
    setPlace(program, draw, view);
    setMaterial(program, material);
    setGloss(program, isGlossy ? material.Gloss : 0, view.Light);
    if (material.PatternKind != Pattern::none) setPattern(program, material, toWorld);

    // A cut model shows its inside, so its back faces must be drawn as well.
    gl::Switch(GL_CULL_FACE, !material.IsTwoSided && !material.CutoffHeight);
    // A negative determinant means the placement mirrors the model, which reverses the winding of
    // its triangles. Without the switch, culling would remove the outer faces, and the shader
    // would take them for the inside.
    glFrontFace(volume > 0 ? GL_CW : GL_CCW);
    bufferFor(*draw.Model).Draw(draw.Section->FirstIndex, draw.Section->IndexCount);
    return int(draw.Section->IndexCount / 3);
}

void MeshPainter::DropUnused() {
    // The cache's own key counts as one owner, so a count of 1 means nobody else is left. Holding
    // that key also keeps a geometry's address from being reused while its buffer is cached.
    std::erase_if(_buffers, [](const auto& entry) { return entry.first.use_count() == 1; });
}

// Glitter and the cut-off need EFFECTS, which only Any defines, so they are tested first. Any also
// takes the pairs the lean programs lack: gloss with a pattern, and the checker.
MeshPainter::Surface MeshPainter::surfaceOf(const Material& material, bool isGlossy) {
    const Pattern pattern = material.PatternKind;
    if (material.Glitter > 0 || material.CutoffHeight) return Surface::Any;
    if (pattern == Pattern::none) return isGlossy ? Surface::Glossy : Surface::Matte;
    if (isGlossy || pattern == Pattern::checker) return Surface::Any;
    return pattern == Pattern::waves ? Surface::Wavy : Surface::Striped;
}

const gl::Program& MeshPainter::programFor(Surface surface) {
    if (const auto known = _programs.find(surface); known != _programs.end()) return known->second;
    // The defines come ahead of both stages, since the vertex stage also tests GLOSSY. The index
    // relies on kDefines keeping the order of Surface.
    const std::string opening = std::string(mesh_shader::kLighting) + kDefines[size_t(surface)];
    return _programs.try_emplace(surface, mesh_shader::kVertex, mesh_shader::kFragment, opening).first->second;
}

const gl::Buffer& MeshPainter::bufferFor(const std::shared_ptr<const Geometry>& geometry) {
    if (const auto known = _buffers.find(geometry); known != _buffers.end()) return known->second;
    using Vertex = Geometry::Vertex;
    gl::Buffer buffer(sizeof(Vertex),
                      {{3, offsetof(Vertex, Position)},
                       {3, offsetof(Vertex, Normal)},
                       {4, offsetof(Vertex, Rgba), gl::Attribute::Type::UnitByte},
                       {1, offsetof(Vertex, Glow)}},
                      gl::Buffer::Usage::Once);
    buffer.Upload(geometry->Vertices, geometry->Indices);
    // References to elements of an unordered_map survive rehashing, so the result stays valid
    // until DropUnused erases the entry.
    return _buffers.emplace(geometry, std::move(buffer)).first->second;
}
