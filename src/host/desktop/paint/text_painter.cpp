/*
 * Lays out a text in its box and turns it into quads. Paint walks the lines once, hands each emoji
 * to the image painter at once and gathers the letters with their pens in `_letters`. The letters
 * are then drawn from that list in one or two coats, the outline before the face, so that the face
 * ends up on top. Each coat uses the same distance field from the atlas and differs in its level,
 * tint and lip.
 */
#include "host/desktop/paint/text_painter.h"

#include <algorithm>
#include <cmath>

#include "host/desktop/paint/distance_field.h"

namespace paint {
namespace {

constexpr int kAtlasTexels = 1'200'000;
constexpr FieldFormat kField{.Reduction = 3, .Reach = 12, .Drop = 4};
// 192 pixels reduced by 3 give 64 texels to an em.
constexpr float kTexelsPerEm = float(Typeface::kPixelsPerEm) / kField.Reduction;
// This is 10.24 texels, within the field's reach of 12, which keeps `level` in paintLetters at
// about 0.07 or more. It is a divisor there and must stay above zero.
constexpr float kThickestOutline = 0.16f;
/// Thinner outlines have less of the lip.
constexpr float kOutlineOfFullLip = 0.1f;

}  // namespace

TextPainter::TextPainter(Batch& batch, ImagePainter& images)
    : _batch(batch), _images(images), _atlas(kAtlasTexels, [&batch] { batch.Flush(); }) {}

void TextPainter::Paint(const TextDraw& text, const View& view) {
    const float density = view.Density(text);
    // Written this way round, the test also turns away a density that is not a number.
    if (!(density > 0)) return;
    const Typeface& typeface = *Typeface::Shared(text.Format.Font);
    const TextBlock block = typeface.LayOut(text.Text, text.Format, text.Size);
    const float size = block.FontSize, lineHeight = text.Format.LineHeight * size;
    // Heights grow upwards: an Align.y of 0 rests the block on the bottom of the box, and 1 puts
    // its top at the box's top.
    const float top = (text.Size.y - block.Size.y) * text.Align.y + block.Size.y;
    // The capitals stand in the middle of their line.
    float baseline = top - (lineHeight + Typeface::kCapitalHeight * size) / 2;

    _letters.clear();
    for (const TextLine& line : block.Lines) {
        const float left = (text.Size.x - line.Width) * text.Align.x;
        for (const Glyph& glyph : typeface.Place(line.Text)) {
            const Vec2 pen(left + glyph.X * size, baseline);
            if (glyph.Letter) {
                _letters.push_back({glyph.Letter, pen});
            } else {
                paintEmoji(text, view, glyph.Emoji, pen, size);
            }
        }
        baseline -= lineHeight;
    }

    if (text.Outline > 0) {
        // A text at half alpha gets its outline at a quarter of the outline's own alpha.
        Color outline = text.OutlineColor;
        // The outline lies under the face too, and would darken a fading text if it did not fade first.
        outline.a *= text.Tint.a * text.Tint.a;
        paintLetters(text, size, density, {outline, std::min(text.Outline, kThickestOutline)});
    }
    paintLetters(text, size, density, {text.Tint, 0});
}

void TextPainter::paintLetters(const TextDraw& text, float size, float density, Coat coat) {
    const float unitsPerTexel = size / kTexelsPerEm, pixelsPerTexel = unitsPerTexel * density;
    const float outlineTexels = coat.Outline * kTexelsPerEm;
    // The face has level 0.5. An outline of 0.08 em is 5.12 texels and lowers it by 5.12 / 24, to
    // about 0.29.
    const float level = 0.5f - outlineTexels / (2 * kField.Reach);
    // Never so soft that the far corners of a tiny letter's quad show.
    const float steepness = std::max(2 * kField.Reach * pixelsPerTexel, 0.55f / level);
    const float lip = std::min(coat.Outline / kOutlineOfFullLip, 1.f);

    // The margin that this coat does not reach is left out: every pixel costs.
    const float spare = std::max(0.f, kField.Reach - outlineTexels - 1 / pixelsPerTexel);
    // The face has no lip, so it can also do without the rows that the field adds below for it.
    const float spareBelow = spare + (lip > 0 ? 0 : kField.Drop);
    const Stencil clip(text);
    for (const auto& [letter, pen] : _letters) {
        const Atlas::Slot slot = field(letter, text.Format.Font);
        const Vec2 bottomLeft(spare, slot.Size.y - spareBelow), topRight(slot.Size.x - spare, spare);
        // Texel rows run downwards and the item's y upwards, hence the -1. The slot's offset leads
        // from the pen to the picture's corner.
        const auto place = [&](Vec2 texel) { return pen + (slot.Offset + texel) * Vec2(1, -1) * unitsPerTexel; };
        const Quad quad{place(bottomLeft), place(topRight), slot.ToUv(slot.Origin + bottomLeft),
                        slot.ToUv(slot.Origin + topRight)};
        const Brush brush{Shading::Letter, slot.Texture, coat.Tint, text.Grey, {level, steepness, lip}};
        _batch.Add(quad, brush, text.ToCanvas, clip);
    }
}

void TextPainter::paintEmoji(const TextDraw& text, const View& view, std::string_view emoji, Vec2 pen, float size) {
    ImageDraw image{text, Sprite::FromEmoji(std::string(emoji))};
    image.Size = Vec2(Typeface::kEmojiAdvance * size);
    // White keeps the emoji's own colours, and only the text's alpha fades it.
    image.Tint = {1, 1, 1, text.Tint.a};
    // Centres the square on the capitals: at size 20 it is 22 high against 14.6, so it starts 3.7
    // below the baseline.
    pen.y += (Typeface::kCapitalHeight * size - image.Size.y) / 2;
    image.ToCanvas[3] = text.ToCanvas * Vec4(pen, 0, 1);
    _images.Paint(std::move(image), view);
}

Atlas::Slot TextPainter::field(char32_t letter, Font font) {
    // The size is no part of the key, as the field is scaled when drawn.
    return _atlas.Find({letter, int(font)}, [&] {
        const LetterShape shape = Typeface::Shared(font)->RenderLetter(letter);
        DistanceField made = MakeDistanceField(shape.Coverage, kField);
        // Both points are in pixels of the large bitmap, and the division turns their distance
        // into texels.
        return Atlas::Picture{std::move(made.Texels), Vec2(made.Origin - shape.Pen) / float(kField.Reduction)};
    });
}

}  // namespace paint
