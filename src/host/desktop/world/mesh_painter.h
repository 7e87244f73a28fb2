#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "host/desktop/gl.h"
#include "host/desktop/world/view.h"
#include "platform/material.h"

/// One section of a geometry, placed in the world. What it points at must last until it is painted.
struct MeshDraw {
    const std::shared_ptr<const Geometry>* Model;
    const Geometry::Section* Section;
    const Material* Look;
    const Mat4* ToWorld;
};

/// Draws lit geometry. Blending and the depth test are the caller's to set.
class MeshPainter {
public:
    /// Gives the number of triangles drawn.
    int Paint(const MeshDraw& draw, const View& view);
    /// Frees the buffers of geometry that nothing else holds any more.
    void DropUnused();

private:
    /// What fills much of the picture has a lean program; all that is rare shares one, since each takes a megabyte.
    enum class Surface { Matte, Striped, Wavy, Glossy, Any };

    static Surface surfaceOf(const Material& material, bool isGlossy);
    const gl::Program& programFor(Surface surface);
    const gl::Buffer& bufferFor(const std::shared_ptr<const Geometry>& geometry);

    std::map<Surface, gl::Program> _programs;
    std::unordered_map<std::shared_ptr<const Geometry>, gl::Buffer> _buffers;
};
