#pragma once

#include <optional>

#include "host/desktop/world/flake_painter.h"
#include "host/desktop/world/mesh_painter.h"
#include "platform/mesh.h"

/// What a view sees of the world, gathered for drawing.
struct Sighting {
    struct Piece {
        MeshDraw Draw;
        float Depth;
    };

    /// Takes as much of the mesh and its shadow as is in sight, as coarse as its size in the view allows unless
    /// `detail` says otherwise.
    void Add(const Mesh& mesh, const View& view, std::optional<Mesh::Distance> detail = std::nullopt);
    /// Puts opaque pieces near to far, so that what they hide is never shaded, and see-through ones far to near.
    void Sort();

    std::vector<Piece> Opaque;
    std::vector<Piece> SeeThrough;
    std::vector<Flake> Shadows;
    std::vector<Flake> Particles;
};

/// Every running mesh and particle on the given layers that is in sight, sorted.
Sighting LookAtWorld(const View& view, uint32_t layerMask);
