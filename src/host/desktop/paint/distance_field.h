#pragma once

#include "platform/sprite.h"

namespace paint {

/// How a shape is turned into a field. Lengths are in texels of the field.
struct FieldFormat {
    /// Pixels of the shape to a texel.
    int Reduction;
    /// The margin round the shape, and the distance that half the range of a channel spans.
    int Reach;
    /// How far the shape is swept downwards in the green channel.
    int Drop;
};

struct DistanceField {
    /// Red: 0.5 on the shape's edge, more inside and less outside. Green: the same for the swept shape.
    Bitmap Texels;
    /// The top left of the field, in the shape's pixels.
    IVec2 Origin;
};

/// The shape is the bitmap's alpha. Where there is none, the field is empty.
DistanceField MakeDistanceField(const Bitmap& shape, FieldFormat format);

}  // namespace paint
