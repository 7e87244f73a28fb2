#pragma once

#include "platform/component.h"
#include "platform/screen.h"

/// In content: one number, [sideways, upright] or [left, top, right, bottom].
struct Edges {
    static Edges FromContent(const Node& node);

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Area Shrink(const Area& area) const { return {area.Min + Vec2(Left, Bottom), area.Max - Vec2(Right, Top)}; }

    float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

/// Shares of a rectangle, from (0, 0) at its bottom left to (1, 1). In content: a name such as "top_left", "fill" or
/// "bottom_stretch", a point [x, y], or [min x, min y, max x, max y].
struct Anchors {
    static Anchors FromContent(const Node& node);

    Vec2 Center() const { return (Min + Max) / 2.0f; }

    Vec2 Min{0.5f};
    Vec2 Max{0.5f};
};

/// Gives an object a size and ties it to the rectangle above it. The object's local position is where the pivot is,
/// so moving, turning and scaling the object work as anywhere else. Changes reach the rectangles below at once.
class Rect : public Component {
public:
    static void Describe(Fields<Rect>& fields);
    void Construct();
    void OnParentChanged() override;

    /// Changing anchors or pivot keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return _anchors.Min; }
    Vec2 AnchorMax() const { return _anchors.Max; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot ? _pivot->Center() : _anchors.Center(); }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return anchorSpan() + _sizeDelta; }
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

    /// In the object's own space.
    Area LocalArea() const { return {-Pivot() * Size(), (1.0f - Pivot()) * Size()}; }
    /// The upright bounds in the world, which on a screen canvas is canvas units from the bottom left.
    Area WorldArea() const;

private:
    Vec2 anchorSpan() const { return _parentSize * (_anchors.Max - _anchors.Min); }
    Vec2 anchorPoint() const;
    void findParent();
    void applyInset();
    void follow();
    void announceBelow(const SceneObject& object);

    Anchors _anchors;
    std::optional<Anchors> _pivot;
    Vec2 _sizeDelta{0};
    /// Anchored position minus local position. Content's `pos` is read into it, so a copy needs no other state.
    Vec2 _localToAnchored{0};
    /// Content's way to give offsets; spent when the rectangle is first placed.
    std::optional<Edges> _inset;

    Ref<Rect> _parent;
    Vec2 _parentSize{0};
    /// As the rectangles below last saw it.
    Area _announced;
};
