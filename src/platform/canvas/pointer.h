#pragma once

#include "platform/component.h"

/// In render pixels from the bottom left.
struct PointerEvent {
    Vec2 Position;
    Vec2 PressPosition;
};

/// Derive a component from this as well, to hear of presses on its rectangle and on whatever below it has no handler
/// of its own. It needs no image. Nothing is heard under a canvas group that is not interactable.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, also when a drag takes the press away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over what was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual bool TakesClicks() const { return true; }

protected:
    ~PointerHandler() = default;
};

/// Likewise for drags and the wheel.
class DragHandler {
public:
    /// A drag that is refused is offered to the handlers above.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// A scene's say in how the pointer is routed. The first running one counts; with none, the defaults hold.
class EventSystem : public Component {
public:
    static constexpr float kDefaultDragThreshold = 16;

    static void Describe(Fields<EventSystem>& fields);
    void OnEnable() override;
    void OnDisable() override;

    static Ref<EventSystem> Current();

    /// How many render pixels a press may wander before it is a drag.
    float DragThreshold = kDefaultDragThreshold;
};

namespace canvas {

/// The frame's step that hands the pointer to the handlers.
void RoutePointer();

}  // namespace canvas
