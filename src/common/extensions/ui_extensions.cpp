/*
 * Moves single edges of a rectangle by rewriting one component of an offset, and works out a
 * scroll position for a child. The edge setters return the rectangle they were given, so calls can
 * be chained.
 */
#include "common/extensions/ui_extensions.h"

namespace RectExtension {

Rect& Left(Rect& rect, float x) {
    rect.SetOffsetMin({x, rect.OffsetMin().y});
    return rect;
}

Rect& Right(Rect& rect, float x) {
    // The offset grows to the right, so the inset changes sign: 20 is stored as -20. Top does the
    // same for y.
    rect.SetOffsetMax({-x, rect.OffsetMax().y});
    return rect;
}

Rect& Bottom(Rect& rect, float y) {
    rect.SetOffsetMin({rect.OffsetMin().x, y});
    return rect;
}

Rect& Top(Rect& rect, float y) {
    rect.SetOffsetMax({rect.OffsetMax().x, -y});
    return rect;
}

}  // namespace RectExtension

Vec2 ScrollViewExtension::GetSnapToPositionToBringChildIntoView(const ScrollView& view, const Rect& child) {
    // Must come first, so that the positions read below reflect the current layout.
    canvas::UpdateLayout();
    // A viewport at (5, -10) and a child at (15, -200) give (-20, 210).
    return -Vec2(view.Viewport()->Object().LocalPosition() + child.Object().LocalPosition());
}
