#pragma once

#include <span>

#include "host/desktop/gl.h"
#include "host/desktop/world/view.h"

/// A flat, unlit patch in the world: a particle or a blob shadow.
struct Flake {
    enum class Outline { Glow, Disc, Square, Ring, Sparkle, Blob };

    Vec3 Center;
    /// From the centre to the middle of the right and of the upper side.
    Vec3 Right, Up;
    Color Tint;
    Outline Shape = Outline::Disc;
    bool IsAdditive = false;
};

/// Draws flakes in one batch, with premultiplied alpha. Blending and the depth test are the caller's to set.
class FlakePainter {
public:
    FlakePainter();

    /// Gives the number of triangles drawn.
    int Paint(std::span<const Flake> flakes, const View& view);

private:
    struct Corner {
        Vec3 Position;
        Vec4 Rgba;
        /// The place within the flake, from -1 to 1, and the flake's outline.
        Vec3 Within;
    };

    gl::Program _program;
    gl::Buffer _buffer;
    std::vector<Corner> _corners;
    std::vector<uint32_t> _indices;
};
