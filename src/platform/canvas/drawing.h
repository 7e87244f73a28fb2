#pragma once

#include "platform/canvas/draw_list.h"

namespace canvas {

struct ScreenLayer {
    /// The screen, in the units of the items.
    Vec2 Size;
    DrawList Items;
};

/// From back to front.
std::vector<ScreenLayer> DrawScreen();

/// The labels and canvases that stand in the world, in front of the eye and within `range` of it, from far to near.
/// Each item's `ToCanvas` leads to world space.
DrawList DrawWorld(Vec3 eye, Quat eyeRotation, float range);

}  // namespace canvas
