#pragma once

#include "host/desktop/gl.h"
#include "host/desktop/world/view.h"

/// Fills what nothing nearer covers with the sky's gradient.
class SkyPainter {
public:
    SkyPainter();

    /// Gives the number of triangles drawn.
    int Paint(const View& view);

private:
    gl::Program _program;
    gl::Buffer _buffer;
    std::vector<uint32_t> _indices;
};
