/*
 * Reads animations and writes PNG files through SDL_image, with pixels as packed rows of red,
 * green, blue and alpha bytes. An animation that cannot be decoded gives no frames, while a failed
 * conversion or write throws.
 */
#include "host/desktop/picture_files.h"

#include <SDL_image.h>

#include "platform/video.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap bitmapOf(SDL_Surface* source) {
    const Surface rgba(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(SDL_GetError());
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // Copies the pixels, since the converted surface is freed on return.
    return {rgba->w, rgba->h, {pixels, pixels + rgba->h * rgba->pitch}};
}

}  // namespace

std::vector<VideoFrame> DecodeAnimation(const std::string& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes the loader close the stream, so it must not be closed here.
    const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(IMG_LoadAnimation_RW(stream, SDL_TRUE),
                                                                                 IMG_FreeAnimation);
    std::vector<VideoFrame> frames;
    for (int i = 0; animation && i < animation->count; ++i) {
        // Delays come in milliseconds: 40 becomes 0.04 seconds.
        frames.push_back({Sprite::FromPixels(bitmapOf(animation->frames[i])), animation->delays[i] / 1000.0f});
    }
    return frames;
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    // The surface borrows the picture's pixels without copying them, and freeing it leaves them
    // alone. Saving only reads them, so the const_cast changes nothing.
    const Surface view(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.Rgba.data()), picture.Width, picture.Height, 32,
                                           4 * picture.Width, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (view && IMG_SavePNG(view.get(), file.c_str()) == 0) return;
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}
