/*
 * Turns canvases and labels into draw lists, one layer for each screen canvas and a single list,
 * sorted by depth, for the world. A graphic first gets a box, or none if there is nothing to see;
 * then a callback may clip, turn or refuse that box, and last the graphic appends its own item.
 * Labels without a canvas skip the tree walk but are built from the same box.
 */
#include "platform/canvas/drawing.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/canvas/label.h"
#include "platform/canvas/root.h"
#include "platform/canvas/style.h"
#include "platform/scene.h"

namespace canvas {
namespace {

/// Empty when there is nothing to see.
std::optional<DrawBox> boxOf(const Graphic& graphic, const Style& style) {
    const Mat4& world = graphic.Object().WorldMatrix();
    const float alpha = Clamp01(graphic.Alpha()) * style.Alpha;
    // A zero x or y axis in the matrix flattens the rectangle to a line or a point.
    if (alpha <= 0 || world[0] == Vec4(0) || world[1] == Vec4(0)) return std::nullopt;

    const Area area = graphic.LocalArea();
    // The shift to `area.Min` stands on the right, so it acts first, in the object's own space,
    // and puts the item's (0, 0) on the rectangle's lower left corner. The nudge stands on the
    // left and so moves the finished box in canvas space.
    return DrawBox{.ToCanvas = glm::translate(style.Nudge ? *style.Nudge * world : world, Vec3(area.Min, 0)),
                   .Size = area.Size(),
                   .Tint = graphic.Tint.WithAlpha(alpha),
                   .Grey = style.Grey};
}

/// `admit(DrawBox&, const Style&)` may still change an item's box, or refuse it.
template <class Admit>
void drawTree(SceneObject& root, DrawList& list, Admit admit) {
    Walk(root, [&](SceneObject& object, const Style& style) {
        if (!style.IsVisible()) return false;
        for (int i = 0; i < object.ComponentCount(); ++i) {
            const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
            if (!graphic || !graphic->IsEnabled()) continue;
            std::optional<DrawBox> box = boxOf(*graphic, style);
            // `admit` has to run before `Draw`, which copies the box into the item.
            if (box && admit(*box, style)) graphic->Draw(*box, list);
        }
        return true;
    });
}

struct Eye {
    Vec3 Position;
    Quat Rotation;
    float Range;

    float DepthOf(Vec3 point) const { return glm::dot(point - Position, Rotation * kForward); }

    bool Sees(Vec3 center, float radius) const {
        const float depth = DepthOf(center);
        // Tests depth alone, so what lies to the side of the view passes. With a range of 100 and
        // a radius of 5, a depth of 104 passes and 105 does not.
        return depth > -radius && depth < Range + radius;
    }

    bool Sees(const DrawBox& box) const {
        // With w at 0 the matrix turns and scales this half diagonal without moving it. Added to
        // the corner it gives the centre, and its length is the radius: 5 for an unscaled box of 6
        // by 8.
        const Vec4 half(box.Size / 2.0f, 0, 0);
        return Sees(box.ToCanvas[3] + box.ToCanvas * half, glm::length(box.ToCanvas * half));
    }

    /// Turns the object about its origin until it is parallel to the picture.
    Mat4 Facing(const SceneObject& object) const {
        // Undoes the object's own rotation and then applies the eye's. The shift by the negative
        // position acts before the turn, which keeps the origin in place.
        const Mat4 turn = Compose(object.Position(), Rotation * glm::inverse(object.Rotation()), Vec3(1));
        return glm::translate(turn, -object.Position());
    }
};

void drawInWorld(const Canvas& canvas, const Eye& eye, DrawList& list) {
    const Mat4 turn = canvas.FacesCamera ? eye.Facing(canvas.Object()) : Mat4(1);
    drawTree(canvas.Object(), list, [&](DrawBox& box, const Style&) {
        box.ToCanvas = turn * box.ToCanvas;
        return eye.Sees(box);
    });
}

void drawInWorld(const Label& label, const Eye& eye, DrawList& list) {
    // A label under a canvas is drawn with that canvas, so one that is still listed here would
    // appear twice.
    if (label.Object().GetComponentInParent<Canvas>()) return;
    std::optional<DrawBox> box = boxOf(label, StyleOf(label.Object()));
    if (!box) return;
    if (label.FacesCamera) box->ToCanvas = eye.Facing(label.Object()) * box->ToCanvas;
    label.Draw(*box, list);
}

}  // namespace

std::vector<ScreenLayer> DrawScreen() {
    std::vector<ScreenLayer> layers;
    for (Canvas* canvas : ScreenCanvases()) {
        ScreenLayer layer{screen::Size() / canvas->ScaleFactor()};
        drawTree(canvas->Object(), layer.Items, [&](DrawBox& box, const Style& style) {
            if (style.Clip) box.Clip = ClipRect{style.Clip->Min, style.Clip->Max};
            // With a clip, only the clip is tested and not the screen's edges.
            return Area{{0, 0}, box.Size}
                .Transformed(box.ToCanvas)
                .Touches(style.Clip.value_or(Area{{0, 0}, layer.Size}));
        });
        if (!layer.Items.empty()) layers.push_back(std::move(layer));
    }
    return layers;
}

DrawList DrawWorld(Vec3 eyePosition, Quat eyeRotation, float range) {
    const Eye eye{eyePosition, eyeRotation, range};
    struct Piece {
        float Depth;
        std::variant<const Canvas*, const Label*> Source;
    };
    std::vector<Piece> pieces;
    for (const Canvas* canvas : WorldCanvases()) pieces.push_back({eye.DepthOf(canvas->Object().Position()), canvas});
    for (const Label* label : WorldLabels()) {
        const Vec3 position = label->Object().Position();
        // The font size serves as a rough radius here. Canvases are listed untested, because their
        // boxes are checked one by one when they are drawn.
        if (eye.Sees(position, label->FontSize())) pieces.push_back({eye.DepthOf(position), label});
    }
    // Greater depth first, so near pieces cover far ones. At equal depth the stable sort keeps
    // canvases before labels, as they were added.
    std::ranges::stable_sort(pieces, std::greater(), &Piece::Depth);

    DrawList list;
    for (const Piece& piece : pieces) std::visit([&](auto* source) { drawInWorld(*source, eye, list); }, piece.Source);
    return list;
}

}  // namespace canvas
