/*
 * Turns an image into textured or plain pieces and hands them to the batch. Paint fits and snaps
 * the image and fills _pieces by the kind of picture; drawFilled then cuts them to the fill
 * amount, and draw adds the gleam. SVG and emoji pictures come from the atlas by id and pixel
 * width, and pixel pictures from a short queue of textures. Both flush the batch before they drop
 * a texture that it may still name. CoverOf foretells which pixels Paint will make opaque, and
 * must choose scales and slots just as addSlices does.
 */
#include "host/desktop/paint/image_painter.h"

#include <algorithm>
#include <cmath>

#include "host/desktop/paint/bitmaps.h"
#include "host/desktop/paint/typeface.h"

namespace paint {
namespace {

constexpr int kAtlasTexels = 4'000'000;
constexpr float kLargestRaster = 900;
/// A soft sprite is given a small native size, and so takes little of the atlas however large it is drawn.
constexpr float kLargestScale = 4;
constexpr int kEmojiPixels = 136;
/// How far rounding and filtering may carry a see-through texel into the opaque ones.
constexpr float kSoftTexels = 2;
constexpr size_t kPixelTexturesKept = 8;

/// The stripes of a gleam: where each starts and ends, in widths of the whole gleam.
const std::array<Vec2, 2> kGleamStripes{{{0, 0.2f}, {0.36f, 1}}};
constexpr float kGleamAlpha = 0.4f;

float smallest(Vec2 value) {
    return std::min(value.x, value.y);
}

float largest(Vec2 value) {
    return std::max(value.x, value.y);
}

/// Rounds up to an eighth of an octave, so that a growing bar does not ask for a new picture every frame.
float stepAbove(float scale) {
    // A scale of 1.05 is 0.56 steps above 1 and goes up to a whole one, 1.09.
    return std::exp2(std::ceil(std::log2(scale) * 8) / 8);
}

/// Canvas units to a native unit of a sliced sprite's borders.
float borderScale(const ImageDraw& image) {
    const SliceBorders borders = image.Picture.Borders();
    const Vec2 both(borders.Left + borders.Right, borders.Top + borders.Bottom);
    // Borders of 30 and 30 in an image 40 wide shrink to 40 / 60 of their size, so that they do
    // not overlap. The floor of 1 avoids a division by 0.
    return std::min(image.SliceScale, smallest(image.Size / glm::max(both, 1.f)));
}

Atlas::Inside insideOf(const Sprite& sprite, const Bitmap& texels) {
    const SliceBorders borders = sprite.Borders();
    if (!borders.Any() || texels.Rgba.empty()) return {};
    const float scale = float(texels.Width) / sprite.NativeSize().x;
    // Cut down, where addSlices rounds, so the middle tested here is at least as large as the one
    // drawn.
    const int left = int(borders.Left * scale), right = texels.Width - int(borders.Right * scale);
    const auto isFull = [&](int channel, int fromX, int toX) {
        for (int y = int(borders.Top * scale); y < texels.Height - int(borders.Bottom * scale); ++y) {
            for (int x = fromX; x < toX; ++x) {
                if (texels.Rgba[size_t(y * texels.Width + x) * 4 + channel] != 255) return false;
            }
        }
        return true;
    };
    // After SplitTones, red is 255 only where an opaque texel is wholly the colour.
    Atlas::Inside inside{.IsFlat = sprite.IsToned() && isFull(0, left, right), .IsOpaque = isFull(3, left, right)};
    for (int x = left - 1, mirrored = right; x >= 0 && mirrored < texels.Width; --x, ++mirrored) {
        if (!isFull(3, x, x + 1) || !isFull(3, mirrored, mirrored + 1)) break;
        ++inside.OpaqueBeside;
    }
    return inside;
}

/// Keeps what lies between two angles, which are in turns from twelve o'clock and at most half a turn apart.
Stencil wedge(const Stencil& stencil, Vec2 centre, float from, float to, float direction) {
    // Points the way the sweep moves: clockwise, (1, 0) at twelve o'clock and (0, -1) a quarter
    // turn on. Keeping takes the side its vector points to, so from 0 to 0.25 leaves the upper
    // right quarter.
    const auto onwards = [&](float turns) {
        const float angle = glm::radians(turns * 360);
        return Vec2(std::cos(angle) * direction, -std::sin(angle));
    };
    return stencil.Keeping(centre, onwards(from)).Keeping(centre, -onwards(to));
}

}  // namespace

// The callback keeps a reference, so the batch must outlive this painter.
ImagePainter::ImagePainter(Batch& batch) : _batch(batch), _atlas(kAtlasTexels, [&batch] { batch.Flush(); }) {}

ImageDraw ImagePainter::Fitted(ImageDraw image) {
    if (!image.KeepAspect || !image.Picture || image.Picture.Borders().Any()) return image;
    const Vec2 native = image.Picture.NativeSize();
    // A picture of 200 by 100 in 300 by 300 gets a factor of 1.5 and becomes 300 by 150. The
    // origin then moves by half the spare room, (0, 75), along the image's own axes.
    const Vec2 size = native * smallest(image.Size / native);
    image.ToCanvas[3] = image.ToCanvas * Vec4((image.Size - size) / 2.f, 0, 1);
    image.Size = size;
    return image;
}

void ImagePainter::Paint(ImageDraw image, const View& view, unsigned rendered) {
    image = Fitted(std::move(image));
    const float density = view.RasterDensity(image);
    if (!(density > 0 && smallest(image.Size) > 0)) return;
    // Rasters go by the size before snapping, which does not change as the image moves.
    const ImageDraw asked = image;
    view.Snap(image);

    _pieces.clear();
    const auto addTexture = [&](unsigned texture, Vec2 uvAtMin, Vec2 uvAtMax) {
        const Shading shading = texture ? Shading::Plain : Shading::Solid;
        _pieces.push_back({{{}, image.Size, uvAtMin, uvAtMax}, {shading, texture, image.Tint, image.Grey}});
    };
    switch (image.Picture.GetKind()) {
        case Sprite::Kind::None: addTexture(0, {}, {}); break;
        // Bitmap rows start at the top and canvas y goes up, so v is flipped. A rendered texture
        // starts at the bottom and is not.
        case Sprite::Kind::Pixels: addTexture(textureOf(image.Picture), {0, 1}, {1, 0}); break;
        case Sprite::Kind::Model:
        case Sprite::Kind::Camera:
            if (rendered) addTexture(rendered, {0, 0}, {1, 1});
            break;
        case Sprite::Kind::Emoji: addWhole(image, emojiSlot(asked, density)); break;
        case Sprite::Kind::Svg:
            if (image.Picture.Borders().Any()) {
                addSlices(image, borderScale(asked), density);
            } else {
                addWhole(image, svgSlot(image.Picture, largest(asked.Size / image.Picture.NativeSize()) * density));
            }
            break;
    }
    drawFilled(image);
}

std::optional<Cover> ImagePainter::CoverOf(ImageDraw image, const View& view) {
    const bool isWhole = image.Fill == FillMode::None || image.FillAmount >= 1;
    // What lies behind a cover is left out, so it must not claim a see-through pixel. Fitted is
    // not needed: it changes only pictures without borders, which are refused below.
    if (image.Tint.a < 1 || !isWhole || !view.IsLargeAndUpright(image)) return std::nullopt;
    // Measured before Snap, as in Paint, so that both ask for the same picture.
    const float density = view.RasterDensity(image), scale = image.Picture ? borderScale(image) : 0;
    view.Snap(image);
    if (!image.Picture) return view.PixelsWithin(image, {}, image.Size);
    if (!image.Picture.Borders().Any() || !(scale > 0)) return std::nullopt;

    const Atlas::Slot slot = svgSlot(image.Picture, stepAbove(scale) * density);
    if (!slot.Middle.IsOpaque) return std::nullopt;
    const SliceBorders borders = image.Picture.Borders();
    const float unitsPerTexel = scale * image.Picture.NativeSize().x / slot.Size.x;
    // With 6 opaque columns beside and half a unit to a texel this is (2, -1): the cover grows by
    // 2 units into the left and right borders and draws back by 1 at the top and bottom.
    const Vec2 beside = (Vec2(slot.Middle.OpaqueBeside, 0) - kSoftTexels) * unitsPerTexel;
    return view.PixelsWithin(image, Vec2(borders.Left, borders.Bottom) * scale - beside,
                             image.Size - Vec2(borders.Right, borders.Top) * scale + beside);
}

Atlas::Slot ImagePainter::svgSlot(const Sprite& sprite, float scale) {
    const Vec2 native = sprite.NativeSize();
    // A sprite of 300 by 150 stops at a scale of 3, where its longer side has 900 pixels.
    scale = std::min({scale, kLargestScale, kLargestRaster / largest(native)});
    const int width = std::max(1, int(std::lround(native.x * scale)));
    return _atlas.Find({sprite.Id(), width}, [&] {
        Bitmap texels = RasteriseSvg(sprite.Svg(), width);
        (sprite.IsToned() ? SplitTones : Premultiply)(texels);
        // Must follow SplitTones, whose weights it reads, and precede the move of the texels.
        const Atlas::Inside middle = insideOf(sprite, texels);
        return Atlas::Picture{.Texels = std::move(texels), .Middle = middle};
    });
}

Atlas::Slot ImagePainter::emojiSlot(const ImageDraw& image, float density) {
    const int width = int(std::clamp(std::round(largest(image.Size) * density), 1.f, float(kEmojiPixels)));
    return _atlas.Find({image.Picture.Id(), width}, [&] {
        Bitmap texels = Typeface::Shared()->RenderEmoji(image.Picture.Name());
        Premultiply(texels);
        return Atlas::Picture{Shrink(texels, width)};
    });
}

unsigned ImagePainter::textureOf(const Sprite& pixels) {
    // A hit does not move the entry, so the one made first is the first to go.
    for (const auto& [id, texture] : _recentPixels) {
        if (id == pixels.Id()) return texture.Name();
    }
    if (_recentPixels.size() == kPixelTexturesKept) {
        _batch.Flush();
        _recentPixels.pop_front();
    }
    Bitmap texels = pixels.Pixels();
    Premultiply(texels);
    _recentPixels.emplace_back(pixels.Id(), gl::Texture({texels.Width, texels.Height}, texels.Rgba.data()));
    return _recentPixels.back().second.Name();
}

void ImagePainter::addPiece(const ImageDraw& image, const Atlas::Slot& slot, Quad inTexels) {
    const Shading shading = image.Picture.IsToned() ? Shading::Toned : Shading::Plain;
    inTexels.UvAtMin = slot.ToUv(inTexels.UvAtMin);
    inTexels.UvAtMax = slot.ToUv(inTexels.UvAtMax);
    _pieces.push_back({inTexels, {shading, slot.Texture, image.Tint, image.Grey}});
}

void ImagePainter::addWhole(const ImageDraw& image, const Atlas::Slot& slot) {
    if (slot.Size.x == 0) return;
    // The slot's origin is its top left, while the area starts at the bottom left.
    addPiece(image, slot, {{}, image.Size, slot.Origin + Vec2(0, slot.Size.y), slot.Origin + Vec2(slot.Size.x, 0)});
}

void ImagePainter::addSlices(const ImageDraw& image, float scale, float density) {
    if (scale <= 0) return;
    const Atlas::Slot slot = svgSlot(image.Picture, stepAbove(scale) * density);
    if (slot.Size.x == 0) return;
    const SliceBorders borders = image.Picture.Borders();
    const Vec2 low(borders.Left, borders.Bottom), high(borders.Right, borders.Top);
    const float texelsPerUnit = slot.Size.x / image.Picture.NativeSize().x;
    // Whole texels keep the cuts between slices on texel boundaries.
    const Vec2 lowTexels = glm::round(low * texelsPerUnit), highTexels = glm::round(high * texelsPerUnit);

    // Rounding can make the borders too wide: 12.6 texels twice becomes 26, which at 1 / 1.26
    // units each needs 20.6 units. In an image of 20 the second term gives 20 / 26 instead, and
    // the borders just meet.
    const Vec2 unitsPerTexel =
        glm::min(Vec2(scale / texelsPerUnit), image.Size / glm::max(lowTexels + highTexels, 1.f));
    const std::array<Vec2, 4> at{Vec2(0), lowTexels * unitsPerTexel, image.Size - highTexels * unitsPerTexel,
                                 image.Size};
    std::array<Vec2, 4> texel{Vec2(0), lowTexels, slot.Size - highTexels, slot.Size};
    // Turns heights above the bottom into rows below the top: in a slot 60 high, a line at 10 is
    // row 50.
    for (Vec2& line : texel) line = slot.Origin + Vec2(line.x, slot.Size.y - line.y);

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            addPiece(image, slot,
                     {{at[x].x, at[y].y},
                      {at[x + 1].x, at[y + 1].y},
                      {texel[x].x, texel[y].y},
                      {texel[x + 1].x, texel[y + 1].y}});
            // One colour needs no sampling. The texture stays named, so draw still gives this
            // piece a gleam through it.
            if (x == 1 && y == 1 && slot.Middle.IsFlat) _pieces.back().Paint.Kind = Shading::Solid;
        }
    }
}

void ImagePainter::drawFilled(const ImageDraw& image) {
    const Stencil clip(image);
    const float amount = image.FillAmount;
    if (image.Fill == FillMode::None || amount >= 1) return draw(image, clip);
    if (!(amount > 0)) return;
    switch (image.Fill) {
        case FillMode::FromLeft: return draw(image, clip.Keeping(image.Size * amount, {-1, 0}));
        case FillMode::FromRight: return draw(image, clip.Keeping(image.Size * (1 - amount), {1, 0}));
        case FillMode::FromBottom: return draw(image, clip.Keeping(image.Size * amount, {0, -1}));
        case FillMode::FromTop: return draw(image, clip.Keeping(image.Size * (1 - amount), {0, 1}));
        default: break;
    }
    const float direction = image.Fill == FillMode::Clockwise ? 1 : -1;
    // An amount of 0.7 is drawn as 0 to 0.5 and 0.5 to 0.7, since one wedge spans at most half a
    // turn.
    draw(image, wedge(clip, image.Size / 2.f, 0, std::min(amount, 0.5f), direction));
    if (amount > 0.5f) draw(image, wedge(clip, image.Size / 2.f, 0.5f, amount, direction));
}

void ImagePainter::draw(const ImageDraw& image, const Stencil& stencil) {
    for (const Piece& piece : _pieces) _batch.Add(piece.Area, piece.Paint, image.ToCanvas, stencil);
    if (image.Shine <= 0 || image.Shine >= 1 || image.ShineWidth <= 0) return;

    const Vec2 travel = glm::normalize(Vec2(2, -1));
    const float width = smallest(image.Size) * 0.45f * image.ShineWidth;
    // Positions are measured along `travel` from the bottom left corner. At 100 by 100 and a
    // ShineWidth of 1 the width is 45, and the start runs from -89.7, with the gleam just before
    // the top left corner, to 89.4, just past the bottom right one.
    const float start = glm::mix(travel.y * image.Size.y - width, travel.x * image.Size.x, image.Shine);
    for (const Vec2& stripe : kGleamStripes) {
        const Stencil lit = stencil.Keeping(travel * (start + stripe.x * width), travel)
                                .Keeping(travel * (start + stripe.y * width), -travel);
        for (const Piece& piece : _pieces) {
            // Gleam takes the texture's alpha, so the light keeps to the picture's shape.
            const Shading shading = piece.Paint.Texture ? Shading::Gleam : Shading::Solid;
            _batch.Add(piece.Area, {shading, piece.Paint.Texture, {1, 1, 1, kGleamAlpha * image.Tint.a}},
                       image.ToCanvas, lit);
        }
    }
}

}  // namespace paint
