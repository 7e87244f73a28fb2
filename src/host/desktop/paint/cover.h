#pragma once

#include "platform/math.h"

namespace paint {

/// Whole pixels, counted from the bottom left, that something opaque will be drawn over. Nothing behind a cover is
/// drawn: a CPU rasteriser pays for every pixel of every layer.
struct Cover {
    IVec2 Min, Max;
};

}  // namespace paint
