#pragma once

#include <deque>

#include "host/desktop/paint/atlas.h"
#include "host/desktop/paint/batch.h"
#include "host/desktop/paint/view.h"

namespace paint {

/// Turns images into quads of the batch.
class ImagePainter {
public:
    explicit ImagePainter(Batch& batch);

    /// `rendered` is the texture of a model or camera sprite.
    void Paint(ImageDraw image, const View& view, unsigned rendered = 0);

    /// What the image hides on the screen, if that is worth leaving out.
    std::optional<Cover> CoverOf(ImageDraw image, const View& view);

    /// The image with its box narrowed to the sprite's proportions, where it asks for that.
    static ImageDraw Fitted(ImageDraw image);

private:
    struct Piece {
        Quad Area;
        Brush Paint;
    };

    Atlas::Slot svgSlot(const Sprite& sprite, float scale);
    Atlas::Slot emojiSlot(const ImageDraw& image, float density);
    unsigned textureOf(const Sprite& pixels);
    void addPiece(const ImageDraw& image, const Atlas::Slot& slot, Quad inTexels);
    void addWhole(const ImageDraw& image, const Atlas::Slot& slot);
    void addSlices(const ImageDraw& image, float scale, float density);
    void drawFilled(const ImageDraw& image);
    void draw(const ImageDraw& image, const Stencil& stencil);

    Batch& _batch;
    Atlas _atlas;
    std::deque<std::pair<std::uint64_t, gl::Texture>> _recentPixels;
    /// Of the image in hand.
    std::vector<Piece> _pieces;
};

}  // namespace paint
