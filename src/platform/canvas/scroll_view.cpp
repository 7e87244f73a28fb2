/*
 * Moves a content rectangle inside the rectangle above it, in answer to drags, the wheel, direct
 * calls and its own leftover speed. Positions are the content's anchored positions, and limits
 * gives the range in which it may rest. While a grip is held the pointer leads and the speed is
 * measured; once it is let go, glide spends that speed and pulls the content back from beyond its
 * ends.
 */
#include "platform/canvas/scroll_view.h"

#include "platform/canvas/root.h"
#include "platform/clocks.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace {

/// How much of the pointer's movement the content follows beyond its ends.
constexpr float kOverscrollShare = 0.35f;
/// How quickly the measured speed follows the pointer, in seconds.
constexpr float kSpeedSmoothing = 0.04f;
/// Slower, in units a second, or nearer, in units, counts as at rest.
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;

Vec2 clampTo(const Area& area, Vec2 point) {
    return glm::clamp(point, area.Min, area.Max);
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::Content)
        .AddOptional("scrollbar", &ScrollView::VerticalScrollbar)
        .Add("horizontal", &ScrollView::Horizontal)
        .Add("vertical", &ScrollView::Vertical)
        .Add("inertia", &ScrollView::_inertia)
        .Add("spring_seconds", &ScrollView::_springSeconds)
        .Add("wheel_step", &ScrollView::_wheelStep)
        .Require([](const ScrollView& view) { return static_cast<bool>(view.Content); }, "a scroll view needs content");
}

void ScrollView::OnLateUpdate() {
    // A press stops gliding content, even if no drag follows.
    if (input::PointerDown()) _velocity = Vec2(0);
    if (!_grip) glide(clocks::UnscaledDelta());
    if (VerticalScrollbar) placeScrollbar();
}

void ScrollView::OnDisable() {
    // A handler that is not running is not sent OnEndDrag, and a grip left over would keep glide
    // from running.
    _grip.reset();
    _velocity = Vec2(0);
}

Ref<Rect> ScrollView::Viewport() const {
    return Content->Object().Parent()->GetComponentInParent<Rect>();
}

void ScrollView::FocusOn(const Rect& item) {
    ScrollTo(FocusPosition(item));
}

Vec2 ScrollView::FocusPosition(const Rect& item) const {
    // By local poses, which hold even while a popup above is scaled to nothing.
    Vec3 center(item.LocalArea().Center(), 0);
    const Ref<SceneObject> viewport = Content->Object().Parent();
    for (Ref<SceneObject> step = item.Object(); step && step != viewport; step = step->Parent()) {
        // Takes the centre one level up at a time, until it is in the space of the content's
        // parent.
        center = step->LocalPosition() + step->LocalRotation() * (center * step->LocalScale());
    }
    const Vec2 position = Content->AnchoredPosition();
    // An item centred 300 below the viewport's centre raises the content by 300, or as far as the
    // limits allow.
    const Vec2 centered = clampTo(limits(), position + Viewport()->LocalArea().Center() - Vec2(center));
    // Dragging may be switched off for the moment; the content then tells which way it runs.
    const glm::bvec2 moves = glm::greaterThan(limits().Size() + freeAxes(), Vec2(0));
    return glm::mix(position, centered, moves);
}

void ScrollView::ScrollTo(Vec2 position) {
    _velocity = Vec2(0);
    Content->SetAnchoredPosition(position);
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    // A view that scrolls only the other way still takes the drag, unless it is nested; then the
    // handlers above get their chance.
    if (std::abs(direction.x) > std::abs(direction.y)) return Horizontal || (Vertical && !isNested());
    return Vertical || (Horizontal && !isNested());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _velocity = Vec2(0);
    // The gap between content and pointer is kept, so the content does not jump by the distance
    // moved before the drag began.
    _grip = Content->AnchoredPosition() - inViewport(event.Position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_grip) return;
    const Vec2 wanted = inViewport(event.Position) + *_grip;
    // Beyond the ends only a share counts: with a limit of 100 and a wanted position of 200, the
    // content reaches 135.
    const Vec2 reached = Lerp(clampTo(limits(), wanted), wanted, kOverscrollShare);
    const Vec2 step = (reached - Content->AnchoredPosition()) * freeAxes();
    Content->SetAnchoredPosition(Content->AnchoredPosition() + step);

    const float seconds = clocks::UnscaledDelta();
    // A frame of 0.01 seconds brings in a quarter of the new speed, and one of 0.04 or more
    // replaces the old speed. A frame without duration is skipped, as it would divide by zero.
    if (seconds > 0) _velocity = Lerp(_velocity, step / seconds, Clamp01(seconds / kSpeedSmoothing));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _grip.reset();
}

void ScrollView::OnWheel(float notches) {
    const Vec2 position = Content->AnchoredPosition();
    const Vec2 onwards = Vertical ? Vec2(0, -1) : Vec2(1, 0);
    ScrollTo(glm::mix(position, clampTo(limits(), position + onwards * notches * _wheelStep), freeAxes()));
}

// Content smaller than the viewport rests at its top left.
Area ScrollView::limits() const {
    const Area view = Viewport()->LocalArea();
    // Turns local positions into anchored ones.
    const Vec2 toAnchored = Content->AnchoredPosition() - Vec2(Content->Object().LocalPosition());
    const Area content = Content->LocalArea();
    // The position at which the top left corners of content and viewport meet.
    const Vec2 start = Vec2(view.Min.x - content.Min.x, view.Max.y - content.Max.y) + toAnchored;
    const Vec2 excess = glm::max(content.Size() - view.Size(), Vec2(0));
    // Content 1000 high in a view of 400 may rise by 600 from the start. Content that fits has no
    // excess, and the range shrinks to one point.
    return {start - Vec2(excess.x, 0), start + Vec2(0, excess.y)};
}

bool ScrollView::isNested() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent && parent->GetComponentInParent<ScrollView>();
}

Vec2 ScrollView::inViewport(Vec2 screenPoint) const {
    return Viewport()->Object().ToLocal(canvas::FromScreen(Object(), screenPoint));
}

void ScrollView::glide(float seconds) {
    if (glm::length(_velocity) < kRestSpeed) _velocity = Vec2(0);
    const Vec2 position = Content->AnchoredPosition() + _velocity * seconds;
    const Vec2 overshoot = (position - clampTo(limits(), position)) * freeAxes();
    const bool isHome = glm::length(overshoot) < kRestDistance;
    // Returning early leaves the position of resting content unwritten.
    if (isHome && _velocity == Vec2(0)) return;

    const float kept = _springSeconds > 0 ? std::exp(-seconds / _springSeconds) : 0;
    // Within the limits, `_inertia` is the share of speed left after a second, whatever the frame
    // rate. Beyond them the speed dies with the square of the spring's factor.
    _velocity *= isHome ? std::pow(_inertia, seconds) : kept * kept;
    // With an overshoot of 40 and a kept share of 0.75, 30 remains. An overshoot below the rest
    // distance is removed whole, which ends the glide exactly on the limit.
    Content->SetAnchoredPosition(position - overshoot * (isHome ? 1 : 1 - kept));
}

void ScrollView::placeScrollbar() const {
    const Area range = limits();
    const float length = Viewport()->Height() + range.Size().y;
    if (length <= 0) return;
    // In a view of 400 with content of 1000, scrolled by 150, the bar reaches from 0.45 to 0.85.
    // Clamping shortens it when the content is pulled beyond an end.
    const float top = 1 - (Content->AnchoredPosition().y - range.Min.y) / length;
    VerticalScrollbar->SetAnchors({0, Clamp01(top - Viewport()->Height() / length)}, {1, Clamp01(top)});
}
