#pragma once

#include <functional>
#include <memory>
#include <span>

#include "host/desktop/paint/cover.h"
#include "platform/canvas/draw_list.h"

/// Draws canvases into the bound framebuffer. Needs a current GL context for all its life.
class CanvasPainter {
public:
    /// Gives the GL texture of a model or camera sprite that is shown about `pixels` large: premultiplied, bottom row
    /// first, or 0 to draw nothing. It may render, but must leave the framebuffer and the viewport as it found them.
    using PictureSource = std::function<unsigned(const Sprite& sprite, IVec2 pixels)>;

    explicit CanvasPainter(PictureSource pictures = {});
    ~CanvasPainter();

    /// Covers the viewport, which is `viewport` pixels large, with the canvas from (0, 0) at the bottom left to
    /// `canvasSize`. It leaves out what will be covered `later`.
    void PaintScreen(const DrawList& list, Vec2 canvasSize, IVec2 viewport, std::span<const paint::Cover> later = {});
    /// What PaintScreen will hide.
    std::vector<paint::Cover> CoversOf(const DrawList& list, Vec2 canvasSize, IVec2 viewport);
    /// `canvasToClip` is projection × view × the canvas's place in the world. Writes no depth.
    void PaintWorld(const DrawList& list, const Mat4& canvasToClip, IVec2 viewport, bool depthTest = true);

    /// The triangles drawn since the last call.
    int TakeTriangleCount();

private:
    class Workings;

    std::unique_ptr<Workings> _workings;
};
