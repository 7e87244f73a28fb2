#pragma once

#include "host/desktop/gl.h"
#include "host/desktop/paint/stencil.h"

namespace paint {

/// Each has a program of its own: on a CPU rasteriser a draw call is cheap and an instruction per pixel is not.
enum class Shading { Solid, Plain, Toned, Letter, Gleam };

struct Brush {
    Shading Kind = Shading::Solid;
    unsigned Texture = 0;
    Color Tint;
    float Grey = 0;
    /// For letters: the level of the field at the edge, how steeply it rises there, and how much of the lip shows.
    Vec3 Edge;
};

/// Gathers geometry and draws it with one call for each run of the same shading and texture.
class Batch {
public:
    Batch();

    void Begin(const Mat4& canvasToClip, bool depthTest);
    /// Leaves these rectangles of the canvas out of what is added from now on. They must last that long.
    void Omit(std::span<const ClipRect> holes) { _holes = holes; }
    void Add(const Quad& quad, const Brush& brush, const Mat4& toCanvas, const Stencil& stencil);
    void Flush();

    int TakeTriangleCount() { return std::exchange(_triangles, 0); }

private:
    struct Vertex {
        Vec3 At;
        Vec2 Uv;
        Vec4 Tint;
        Vec4 EdgeAndGrey;
    };

    struct Run {
        Shading Kind;
        unsigned Texture;
        bool IsOpaque;
        size_t First, Count;
    };

    void addPolygon(const Stencil::Polygon& polygon, const Brush& brush, const Mat4& toCanvas);

    /// In the order of Shading.
    std::vector<gl::Program> _programs;
    gl::Buffer _buffer;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    std::span<const ClipRect> _holes;
    std::vector<Stencil::Polygon> _pieces;
    Mat4 _canvasToClip{1};
    bool _depthTest = false;
    int _triangles = 0;
};

}  // namespace paint
