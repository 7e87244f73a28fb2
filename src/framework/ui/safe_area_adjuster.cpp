/*
 * Fits a rectangle to the screen's safe area once, on creation, by way of its anchors.
 */
#include "framework/ui/safe_area_adjuster.h"

#include "platform/canvas/rect.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace Corvane {

void SafeAreaAdjuster::Describe(Fields<SafeAreaAdjuster>& fields) {
    fields.Add("_enabled", &SafeAreaAdjuster::_enabled);
}

void SafeAreaAdjuster::Adjust(Rect& rect) {
    const Area safe = screen::SafeArea();
    // Anchors are fractions of the screen: a safe area from x 50 to 950 on a width of 1000 gives
    // 0.05 and 0.95.
    rect.SetAnchors(safe.Min / screen::Size(), safe.Max / screen::Size());
}

void SafeAreaAdjuster::OnCreate() {
    const Ref<Rect> rect = GetComponent<Rect>();
    if (_enabled && rect) Adjust(*rect);
}

}  // namespace Corvane
