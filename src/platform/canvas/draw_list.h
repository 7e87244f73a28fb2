#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/sprite.h"
#include "platform/text_metrics.h"

/// Upright, in canvas space.
struct ClipRect {
    Vec2 Min;
    Vec2 Max;
};

/// What images and texts share. An item covers (0, 0) to `Size` of its own space, x right and y up.
struct DrawBox {
    /// From the item's own space to canvas space.
    Mat4 ToCanvas{1};
    Vec2 Size;
    /// With the alpha of the groups above it multiplied in.
    Color Tint{1, 1, 1, 1};
    std::optional<ClipRect> Clip;
    /// 0 is full colour, 1 is grey.
    float Grey = 0;
};

/// Where a partly filled image starts. The radial ones start at twelve o'clock.
enum class FillMode { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

struct ImageDraw : DrawBox {
    /// Empty: a plain rectangle. A sprite with borders is always sliced.
    Sprite Picture;
    /// Multiplies the borders. They also shrink by themselves, evenly, where the box is too small for them.
    float SliceScale = 1;
    /// Fits an unsliced sprite into the middle of the box in place of stretching it.
    bool KeepAspect = false;
    FillMode Fill = FillMode::None;
    float FillAmount = 1;
    /// How far a gleam has crossed the image; at 0 and at 1 there is none.
    float Shine = 0;
    /// Multiplies the usual width of the gleam.
    float ShineWidth = 1;
};

struct TextDraw : DrawBox {
    /// UTF-8; may hold emoji and flags.
    std::string Text;
    TextFormat Format;
    /// Where the text stands in its box: (0, 0) is bottom left, (1, 1) top right.
    Vec2 Align{0.5f, 0.5f};
    /// In ems, at most 0.16; 0.1 is the usual look. An outline is thicker below, as a lip.
    float Outline = 0;
    /// Its alpha is multiplied by that of `Tint`.
    Color OutlineColor{0, 0, 0, 1};
};

using DrawItem = std::variant<ImageDraw, TextDraw>;

/// One canvas as it looks this frame, from back to front.
using DrawList = std::vector<DrawItem>;
