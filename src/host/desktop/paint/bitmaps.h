#pragma once

#include "platform/sprite.h"

struct SDL_Surface;

/// Pixel work that needs no GL.
namespace paint {

/// Copies the surface and frees it. Null gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);

/// `width` pixels wide and in proportion. Empty when the SVG cannot be read.
Bitmap RasteriseSvg(const std::string& svg, int width);

void Premultiply(Bitmap& bitmap);

/// Turns greys into premultiplied weights: red of the colour, green of white, blue of the colour's deep shade.
void SplitTones(Bitmap& bitmap);

/// Averages a premultiplied bitmap down to `width`, in proportion.
Bitmap Shrink(const Bitmap& bitmap, int width);

}  // namespace paint
