/*
 * Decides what of the world gets drawn and in which order. LookAtWorld passes each running mesh on
 * the wanted layers to Add, which sorts its sections into opaque and see-through pieces and may
 * lay a shadow; particles become flakes. Sort then orders the pieces for the painter. Pieces hold
 * addresses rather than copies, so what they point at must stay in place until the painting is
 * done.
 */
#include "host/desktop/world/sighting.h"

#include "host/desktop/world/particle_flakes.h"
#include "platform/particles.h"

namespace {

// Sizes in the picture, as a box's diagonal over its distance.
constexpr float kSmallestDrawn = 0.002f, kLargestCoarse = 0.3f;
// Nearer than this a mesh keeps its fine geometry, however small it is.
constexpr float kNearestCoarse = 20;

/// Clears the ground, and what is painted on it, at any distance.
constexpr float kShadowLift = 0.025f;
constexpr float kHighestShadowed = 8, kDeepestShadowed = 0.5f;

// Gives a blob on the ground that fades with the mesh's height over it. With its lowest point 2
// above the ground the strength is 1 - 2/8 = 0.75, and from 8 up there is none. It fades much
// faster below: a centre 0.25 under the ground leaves half.
std::optional<Flake> shadowOf(const Mesh& mesh, const MeshBounds& bounds, const View& view) {
    if (mesh.Shadow.x <= 0) return std::nullopt;
    const float above = (bounds.Min.y - mesh.ShadowHeight) / kHighestShadowed;
    const float below = (mesh.ShadowHeight - bounds.Center().y) / kDeepestShadowed;
    const float strength = 1 - std::max({above, below, 0.0f});
    if (strength <= 0) return std::nullopt;

    const Mat4& toWorld = mesh.Object().WorldMatrix();
    // The shadow stays whole under an object that tumbles: it takes only its size and its heading.
    const Vec3 heading = Vec3(toWorld[0]) * Vec3(1, 0, 1);
    // An object whose x axis points straight up or down has no heading over the ground, and
    // normalizing a zero vector would give no usable direction.
    const Vec3 right = glm::length(heading) > 1e-4f ? glm::normalize(heading) : kRight;
    const Vec2 half = mesh.Shadow * Vec2(glm::length(toWorld[0]), glm::length(toWorld[2])) / 2.0f;
    const Vec3 center(toWorld[3].x, mesh.ShadowHeight + kShadowLift, toWorld[3].z);
    const Vec3 reach(glm::length(half), 0, glm::length(half));
    if (!view.Sees({center - reach, center + reach})) return std::nullopt;
    return Flake{center, right * half.x, glm::cross(right, kUp) * half.y, view.Light.Shadow.WithAlpha(strength),
                 Flake::Outline::Blob};
}

bool isOn(const Component& component, uint32_t layerMask) {
    return layerMask >> component.Object().Layer() & 1;
}

}  // namespace

void Sighting::Add(const Mesh& mesh, const View& view, std::optional<Mesh::Distance> detail) {
    const MeshBounds bounds = mesh.WorldBounds();
    const float depth = view.DepthOf(bounds.Center()), diagonal = glm::length(bounds.Size());
    // An object with a diagonal of 1 is dropped from a distance of 500 on. One behind the eye has
    // a negative depth and passes this test, so its shadow is still considered.
    if (depth > mesh.Range || diagonal <= depth * kSmallestDrawn) return;
    if (const std::optional<Flake> shadow = shadowOf(mesh, bounds, view)) Shadows.push_back(*shadow);
    // Comes after the shadow, because a mesh outside the picture can still throw one into it.
    if (!view.Sees(bounds)) return;

    // At a distance of 40 a mesh turns coarse if its diagonal is below 12.
    const bool isFar = depth > kNearestCoarse && diagonal < depth * kLargestCoarse;
    const std::shared_ptr<const Geometry>& geometry =
        mesh.Baked(detail.value_or(isFar ? Mesh::Distance::Far : Mesh::Distance::Near));
    const Mat4& toWorld = mesh.Object().WorldMatrix();
    for (const Geometry::Section& section : geometry->Sections) {
        const Material& material = mesh.MaterialAt(section.Slot);
        const MeshDraw draw{&geometry, &section, &material, &toWorld};
        if (!section.IsTranslucent && material.Tint.a >= 1) {
            // By the far end, which puts ground and water after all that stands on them.
            Opaque.push_back({draw, depth + diagonal / 2});
        } else if (material.Tint.a > 0) {
            // Each section is measured at its own centre, so the panes of one large mesh can be
            // sorted among other objects. A material with no alpha at all adds no piece.
            SeeThrough.push_back({draw, view.GroundDepthOf(toWorld * Vec4(section.Bounds.Center(), 1))});
        }
    }
}

void Sighting::Sort() {
    // Stable sorting keeps pieces of equal depth in the order in which they were added.
    std::ranges::stable_sort(Opaque, std::less(), &Piece::Depth);
    std::ranges::stable_sort(SeeThrough, std::greater(), &Piece::Depth);
}

Sighting LookAtWorld(const View& view, uint32_t layerMask) {
    Sighting sighting;
    Mesh::Running().ForEach([&](const Mesh& mesh) {
        if (isOn(mesh, layerMask)) sighting.Add(mesh, view);
    });
    for (const ParticleSystem* system : particles::Visible()) {
        if (isOn(*system, layerMask)) AppendFlakes(sighting.Particles, *system, view);
    }
    sighting.Sort();
    return sighting;
}
