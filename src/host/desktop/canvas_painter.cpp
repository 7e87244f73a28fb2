/*
 * Turns a draw list into batched triangles and leaves out what later covers hide. Paint has the
 * model and camera pictures rendered, gathers the hidden areas, then walks the list in order and
 * feeds one batch that the image and text painters share. PaintScreen and PaintWorld both end
 * there and differ in the view, the depth test and the later covers. A caller can take CoversOf
 * one canvas and hand the result as `later` to a canvas that is painted beneath it.
 */
#include "host/desktop/canvas_painter.h"

#include "host/desktop/paint/text_painter.h"

namespace {

paint::View screenView(Vec2 canvasSize, IVec2 viewport) {
    // The groups are columns. On a canvas 400 wide, x = 100 becomes 100 * 2 / 400 - 1 = -0.5. The
    // empty third column flattens z to 0.
    const Mat4 canvasToClip({2 / canvasSize.x, 0, 0, 0}, {0, 2 / canvasSize.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1});
    return {canvasToClip, viewport, true};
}

}  // namespace

class CanvasPainter::Workings {
public:
    struct ItemCover {
        size_t Index;
        paint::Cover Pixels;
    };

    explicit Workings(PictureSource pictures) : _pictures(std::move(pictures)) {}

    void Paint(const DrawList& list, const paint::View& view, bool depthTest, std::span<const paint::Cover> later) {
        // These come first: rendering a picture may paint the labels in it with this very painter.
        const std::vector<unsigned> rendered = renderPictures(list, view);
        const std::vector<ItemCover> own = CoversOf(list, view);
        // The list's own covers come first, in draw order, and those of later canvases last. The
        // loop below relies on this to drop passed covers from the front.
        std::vector<ClipRect> holes;
        for (const ItemCover& cover : own) holes.push_back(view.AreaOf(cover.Pixels));
        for (const paint::Cover& cover : later) holes.push_back(view.AreaOf(cover));

        _batch.Begin(view.CanvasToClip, depthTest);
        for (size_t index = 0, passed = 0; index < list.size(); ++index) {
            // A cover hides only what is drawn before it, and must not cut itself. With covers at
            // draws 2 and 5, draws 0 and 1 omit both, draws 2 to 4 omit only the second, and from
            // draw 5 on only the `later` ones count.
            if (passed < own.size() && own[passed].Index == index) ++passed;
            _batch.Omit(std::span(holes).subspan(passed));
            if (const auto* image = std::get_if<ImageDraw>(&list[index])) {
                if (shows(*image)) _images.Paint(*image, view, rendered[index]);
            } else if (const auto& text = std::get<TextDraw>(list[index]); text.Tint.a > 0) {
                _texts.Paint(text, view);
            }
        }
        _batch.Flush();
    }

    std::vector<ItemCover> CoversOf(const DrawList& list, const paint::View& view) {
        std::vector<ItemCover> covers;
        for (size_t index = 0; index < list.size(); ++index) {
            const auto* image = std::get_if<ImageDraw>(&list[index]);
            // Text never yields a cover. The indices come out rising, as Paint needs.
            if (const auto cover = image ? _images.CoverOf(*image, view) : std::nullopt)
                covers.push_back({index, *cover});
        }
        return covers;
    }

    int TakeTriangleCount() { return _batch.TakeTriangleCount(); }

private:
    static bool shows(const ImageDraw& image) {
        const Vec2 size = image.Size;
        // An image shows nothing when it is fully transparent, has no area, or is cut away
        // entirely by its stencil.
        return image.Tint.a > 0 && size.x > 0 && size.y > 0 && paint::Stencil(image).Cut({{}, size}).Count > 0;
    }

    std::vector<unsigned> renderPictures(const DrawList& list, const paint::View& view) const {
        std::vector<unsigned> textures(list.size());
        // Without a picture source the loop does not run, and each texture stays 0.
        for (size_t index = 0; _pictures && index < list.size(); ++index) {
            const auto* image = std::get_if<ImageDraw>(&list[index]);
            const Sprite::Kind kind = image ? image->Picture.GetKind() : Sprite::Kind::None;
            if ((kind != Sprite::Kind::Model && kind != Sprite::Kind::Camera) || !shows(*image)) continue;
            const Vec2 pixels = paint::ImagePainter::Fitted(*image).Size * view.RasterDensity(*image);
            // The limit applies before rounding: a side of 0.6 pixels is skipped, although it
            // would round to 1.
            if (pixels.x >= 1 && pixels.y >= 1) textures[index] = _pictures(image->Picture, glm::round(pixels));
        }
        return textures;
    }

    PictureSource _pictures;
    // The batch must stay above the painters: members are built in this order, and both painters
    // are given it.
    paint::Batch _batch;
    paint::ImagePainter _images{_batch};
    paint::TextPainter _texts{_batch, _images};
};

CanvasPainter::CanvasPainter(PictureSource pictures) : _workings(std::make_unique<Workings>(std::move(pictures))) {}

// Defined here because the header only declares Workings, and the unique_ptr needs the whole type
// to delete it.
CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::PaintScreen(const DrawList& list, Vec2 canvasSize, IVec2 viewport,
                                std::span<const paint::Cover> later) {
    _workings->Paint(list, screenView(canvasSize, viewport), false, later);
}

std::vector<paint::Cover> CanvasPainter::CoversOf(const DrawList& list, Vec2 canvasSize, IVec2 viewport) {
    std::vector<paint::Cover> covers;
    for (const auto& cover : _workings->CoversOf(list, screenView(canvasSize, viewport)))
        covers.push_back(cover.Pixels);
    return covers;
}

void CanvasPainter::PaintWorld(const DrawList& list, const Mat4& canvasToClip, IVec2 viewport, bool depthTest) {
    _workings->Paint(list, {canvasToClip, viewport, false}, depthTest, {});
}

int CanvasPainter::TakeTriangleCount() {
    return _workings->TakeTriangleCount();
}
