#pragma once

#include "host/desktop/paint/image_painter.h"
#include "host/desktop/paint/typeface.h"

namespace paint {

/// Turns texts into quads of the batch. Letters are distance fields: one picture serves every size and outline.
class TextPainter {
public:
    TextPainter(Batch& batch, ImagePainter& images);

    void Paint(const TextDraw& text, const View& view);

private:
    struct PlacedLetter {
        char32_t Letter;
        Vec2 Pen;
    };

    /// One layer of a text: its outline or its face.
    struct Coat {
        Color Tint;
        float Outline;
    };

    void paintLetters(const TextDraw& text, float size, float density, Coat coat);
    void paintEmoji(const TextDraw& text, const View& view, std::string_view emoji, Vec2 pen, float size);
    Atlas::Slot field(char32_t letter, Font font);

    Batch& _batch;
    ImagePainter& _images;
    Atlas _atlas;
    /// Of the text in hand.
    std::vector<PlacedLetter> _letters;
};

}  // namespace paint
