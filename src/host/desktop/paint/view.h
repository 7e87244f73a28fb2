#pragma once

#include "host/desktop/paint/cover.h"
#include "platform/canvas/draw_list.h"

namespace paint {

/// How a canvas meets the pixels.
struct View {
    Mat4 CanvasToClip{1};
    Vec2 Viewport;
    bool IsScreen = false;

    /// Pixels to a unit of the item, at its middle; 0 behind the camera.
    float Density(const DrawBox& item) const;
    /// The density to rasterise for: exact for an item at rest on the screen, else in a few steps, so that a tween or
    /// a moving camera goes on using the same picture.
    float RasterDensity(const DrawBox& item) const;
    /// Moves the sides of an item at rest on the screen onto whole pixels.
    void Snap(DrawBox& item) const;
    bool IsLargeAndUpright(const DrawBox& item) const;
    /// The pixels that lie wholly in a part of an upright item on the screen, and in its clip rectangle.
    std::optional<Cover> PixelsWithin(const DrawBox& item, Vec2 min, Vec2 max) const;
    /// In the units of the canvas.
    ClipRect AreaOf(const Cover& cover) const;

private:
    Vec2 screenDensity() const;
};

}  // namespace paint
