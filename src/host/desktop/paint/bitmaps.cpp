/*
 * Turns surfaces and SVG text into tightly packed RGBA bitmaps and prepares them for blending.
 * Premultiply and SplitTones rewrite a bitmap of straight alpha in place, so just one of them may
 * run on it, and once. Shrink comes after, because averaging straight alpha would mix in the
 * colour of clear pixels.
 */
#include "host/desktop/paint/bitmaps.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace paint {
namespace {

std::uint8_t toByte(float value) {
    return std::uint8_t(value + 0.5f);
}

/// How much of the pixel `index` lies between `from` and `to`.
float overlap(int index, float from, float to) {
    return std::min(to, float(index + 1)) - std::max(from, float(index));
}

Vec4 average(const Bitmap& bitmap, Vec2 from, Vec2 to) {
    Vec4 sum(0);
    // A box from 1.5 to 3 weighs pixel 1 by 0.5 and pixel 2 by 1, over a width of 1.5. The tests
    // against Height and Width stop a box that rounding has pushed past the edge.
    for (int y = int(from.y); y < bitmap.Height && float(y) < to.y; ++y) {
        for (int x = int(from.x); x < bitmap.Width && float(x) < to.x; ++x) {
            const std::uint8_t* pixel = &bitmap.Rgba[size_t(y * bitmap.Width + x) * 4];
            const float weight = overlap(x, from.x, to.x) * overlap(y, from.y, to.y);
            sum += Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * weight;
        }
    }
    return sum / ((to.x - from.x) * (to.y - from.y));
}

}  // namespace

Bitmap TakeSurface(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap{surface->w, surface->h, std::vector<std::uint8_t>(size_t(surface->w) * surface->h * 4)};
    // Rows may be padded in the surface, as its pitch tells; the copy has no padding.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Rgba.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

Bitmap RasteriseSvg(const std::string& svg, int width) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!stream) return {};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, 0);
    SDL_RWclose(stream);
    return TakeSurface(surface);
}

void Premultiply(Bitmap& bitmap) {
    for (size_t at = 0; at < bitmap.Rgba.size(); at += 4) {
        std::uint8_t* pixel = &bitmap.Rgba[at];
        // Adding 127 rounds to the nearest: 100 at alpha 130 gives 51, not 50.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

void SplitTones(Bitmap& bitmap) {
    for (size_t at = 0; at < bitmap.Rgba.size(); at += 4) {
        std::uint8_t* pixel = &bitmap.Rgba[at];
        // 0 is black, 1 the deep shade, 2 the colour and 4 white.
        const float tone = float(pixel[1]) / 64;
        // A level of 192 is tone 3, about half white and half colour; 32 is tone 0.5, half deep
        // shade and half black. Dividing by 255 / 64 - 2 lets level 255 reach full white.
        const float white = std::clamp((tone - 2) / (255.f / 64 - 2), 0.f, 1.f);
        const float shade = std::max(0.f, 1 - std::abs(tone - 1));
        const float colour = std::clamp(tone - 1, 0.f, 1.f) - white;
        pixel[0] = toByte(colour * pixel[3]);
        pixel[1] = toByte(white * pixel[3]);
        pixel[2] = toByte(shade * pixel[3]);
    }
}

Bitmap Shrink(const Bitmap& bitmap, int width) {
    if (width >= bitmap.Width) return bitmap;
    // Rounds to the nearest: 100 by 33 at width 10 is 3 high, and each pixel averages 10 by 11.
    Bitmap small{width, std::max(1, (bitmap.Height * width + bitmap.Width / 2) / bitmap.Width)};
    const Vec2 step = Vec2(bitmap.Width, bitmap.Height) / Vec2(small.Width, small.Height);
    for (int y = 0; y < small.Height; ++y) {
        for (int x = 0; x < small.Width; ++x) {
            const Vec4 pixel = average(bitmap, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step);
            for (int channel = 0; channel < 4; ++channel) small.Rgba.push_back(toByte(pixel[channel]));
        }
    }
    return small;
}

}  // namespace paint
