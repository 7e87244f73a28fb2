#pragma once

#include "platform/canvas/pointer.h"
#include "platform/canvas/rect.h"

/// Moves its content within the content's parent, the viewport, by drag, wheel and inertia, in unscaled time.
/// While it is disabled the content stays wherever code puts it.
class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);
    void OnLateUpdate() override;
    void OnDisable() override;

    Ref<Rect> Viewport() const;
    /// Brings `item` as near to the middle of the viewport as the content's ends allow.
    void FocusOn(const Rect& item);
    /// The content's anchored position that does so.
    Vec2 FocusPosition(const Rect& item) const;
    /// Sets the content's anchored position and ends any glide.
    void ScrollTo(Vec2 position);

    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Ref<Rect> Content;
    /// Optional: a thumb that slides within its parent.
    Ref<Rect> VerticalScrollbar;
    bool Horizontal = false;
    bool Vertical = true;

private:
    /// The anchored positions at which the content leaves no gap.
    Area limits() const;
    Vec2 freeAxes() const { return {Horizontal, Vertical}; }
    Vec2 inViewport(Vec2 screenPoint) const;
    bool isNested() const;
    void glide(float seconds);
    void placeScrollbar() const;

    /// The share of its speed that a glide keeps after a second.
    float _inertia = 0.1f;
    float _springSeconds = 0.08f;
    float _wheelStep = 160;

    Vec2 _velocity{0};
    /// During a drag: from the pointer to the content.
    std::optional<Vec2> _grip;
};
