/*
 * Gives canvas tests a screen of fixed size, a canvas built from YAML and simulated pointer
 * gestures. The lookups search below Root, so Show or the test itself must set Root first.
 * Gestures queue pointer events and then run frames, so their effects can be checked on return.
 */
#pragma once

#include "platform/canvas.h"
#include "platform/canvas/inspection.h"
#include "platform/input.h"
#include "support/engine_test.h"

// The four edges are compared as one vector, so their errors add up towards the 0.01 allowed.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << fmt::format("it spans {} {} {} {}", arg.Min.x, arg.Min.y, arg.Max.x, arg.Max.y);
    return glm::distance(Vec4(arg.Min, arg.Max), Vec4(left, bottom, right, top)) < 0.01f;
}

/// A screen of 1000 by 2000 pixels with a canvas whose units are pixels.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { screen::SetDeviceSize(1000, 2000); }

    /// Takes the YAML list of the canvas's children.
    void Show(const std::string& children) {
        Root = Build("name: Root\ncomponents: {Canvas: {}}\nchildren:\n" + children);
        RunFrames();
    }

    Ref<SceneObject> Named(std::string_view name) const { return Root->FindDescendant(name); }
    template <class T>
    Ref<T> Get(std::string_view name) const {
        return Named(name)->GetComponent<T>();
    }
    Area AreaOf(std::string_view name) const { return canvas::ScreenArea(*Named(name)); }

    void Tap(Vec2 point) {
        input::PushPointerDown(point);
        input::PushPointerUp(point);
        // The press is seen in the first frame and the release in the second.
        RunFrames(2);
    }

    /// Leaves the pointer down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        input::PushPointerDown(from);
        RunFrames();
        for (int i = 1; i <= frames; ++i) {
            input::PushPointerMove(Lerp(from, to, static_cast<float>(i) / frames));
            RunFrames();
        }
    }

    void Release() {
        // Lets go where the pointer already is, so the release adds no movement.
        input::PushPointerUp(input::PointerPosition());
        RunFrames();
    }

    Ref<SceneObject> Root;
};
