/*
 * Turns the pointer's state in each frame into calls on the handlers found under it. A press
 * remembers the object hit and the object whose handlers hear of it; holding may turn the press
 * into a drag; releasing ends both. The router lives in the app state because a press spans many
 * frames.
 */
#include "platform/canvas/pointer.h"

#include "platform/app_state.h"
#include "platform/canvas/hit_test.h"
#include "platform/canvas/style.h"
#include "platform/input.h"
#include "platform/logging.h"
#include "platform/roster.h"
#include "platform/scene.h"

namespace {

using PointerCallback = void (PointerHandler::*)(const PointerEvent&);

template <class Handler>
bool isRunning(const Ref<Handler>& handler) {
    return handler && handler.template As<Component>()->IsRunning();
}

template <class Handler, class... Parameters, class... Arguments>
void call(const Ref<Handler>& handler, void (Handler::*callback)(Parameters...), const Arguments&... arguments) {
    // Checked for each call, because a callback that ran just before may have stopped this
    // handler.
    if (!isRunning(handler)) return;
    logging::Guarded(handler.template As<Component>().Get(), [&] { (*handler.*callback)(arguments...); });
}

// Climbs from the object towards the root and returns the first running handler that accepts the
// direction and is interactable.
Ref<DragHandler> dragHandlerOf(Ref<SceneObject> object, Vec2 direction) {
    for (; object; object = object->Parent()) {
        for (const Ref<DragHandler>& handler : object->GetComponents<DragHandler>()) {
            if (isRunning(handler) && handler->TakesDrag(direction) && canvas::StyleOf(*object).Interactable) {
                return handler;
            }
        }
    }
    return nullptr;
}

class PointerRouter {
public:
    void Route() {
        _event.Position = input::PointerPosition();
        if (input::PointerDown()) {
            press();
        } else if (input::PointerHeld()) {
            hold();
        } else if (input::PointerUp()) {
            release();
        }
        if (input::Wheel() != 0) {
            // The wheel counts as an upright drag, so a handler that refuses that direction is
            // passed over for one above it.
            call(dragHandlerOf(canvas::HitAt(_event.Position), {0, 1}), &DragHandler::OnWheel, input::Wheel());
        }
    }

private:
    void press() {
        _event.PressPosition = _event.Position;
        // The hit object is kept even if nothing there takes the press, as the search for a drag
        // handler starts from it.
        _hit = canvas::HitAt(_event.Position);
        _pressed = canvas::HandlerOf(_hit);
        if (_pressed && !canvas::StyleOf(*_pressed).Interactable) _pressed = nullptr;
        send(_pressed, &PointerHandler::OnPointerDown);
    }

    void hold() {
        if (!_dragged) tryBeginDrag();
        call(_dragged, &DragHandler::OnDrag, _event);
    }

    void tryBeginDrag() {
        // Measured from the press, not from the last frame, so slow movement adds up. At the
        // default threshold of 16, a move of (12, 9) has length 15 and is no drag yet.
        const Vec2 moved = _event.Position - _event.PressPosition;
        const Ref<EventSystem> system = EventSystem::Current();
        if (glm::length(moved) < (system ? system->DragThreshold : EventSystem::kDefaultDragThreshold)) return;
        _dragged = dragHandlerOf(_hit, moved);
        if (!_dragged) return;
        // A drag handler on another object takes the press away: the pressed object hears its up
        // now and gets no click later. On the same object the press stays, and releasing over it
        // can still click.
        if (&_dragged.As<Component>()->Object() != _pressed.Get()) {
            send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp);
        }
        call(_dragged, &DragHandler::OnBeginDrag, _event);
    }

    void release() {
        const Ref<SceneObject> pressed = std::exchange(_pressed, nullptr);
        // Decided before any callback runs, since a handler may change what lies under the
        // pointer. A cancelled press still gets its up, but no click.
        const bool isClick = pressed && !input::PointerCancelled() && pressed == canvas::ClickTargetAt(_event.Position);
        send(pressed, &PointerHandler::OnPointerUp);
        if (isClick) click(pressed);
        // The drag is cleared before its handler hears of the end. This comes after the up and the
        // click.
        call(std::exchange(_dragged, nullptr), &DragHandler::OnEndDrag, _event);
        _hit = nullptr;
    }

    void click(const Ref<SceneObject>& target) const {
        for (const Ref<PointerHandler>& handler : target->GetComponents<PointerHandler>()) {
            if (handler->TakesClicks()) call(handler, &PointerHandler::OnPointerClick, _event);
        }
    }

    void send(const Ref<SceneObject>& target, PointerCallback callback) const {
        if (!target) return;
        for (const Ref<PointerHandler>& handler : target->GetComponents<PointerHandler>())
            call(handler, callback, _event);
    }

    PointerEvent _event;
    Ref<SceneObject> _hit;
    Ref<SceneObject> _pressed;
    Ref<DragHandler> _dragged;
};

}  // namespace

void EventSystem::Describe(Fields<EventSystem>& fields) {
    fields.Add("drag_threshold", &EventSystem::DragThreshold);
}

void EventSystem::OnEnable() {
    AppState<Roster<EventSystem>>().Add(this);
}

void EventSystem::OnDisable() {
    AppState<Roster<EventSystem>>().Remove(this);
}

Ref<EventSystem> EventSystem::Current() {
    Ref<EventSystem> first;
    AppState<Roster<EventSystem>>().ForEach([&](EventSystem& system) {
        // ForEach visits the whole roster, so later systems must not replace the first.
        if (!first) first = system;
    });
    return first;
}

void canvas::RoutePointer() {
    AppState<PointerRouter>().Route();
}
