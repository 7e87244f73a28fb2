/*
 * Finds things on the screen by text or object name and presses them. Canvas candidates come
 * first; only when there are none does Tap look in the world. On a canvas it presses one that is
 * reachable at once, or else scrolls the candidates into view in turn, with a frame after each,
 * and tries again. A target that Tap cannot reach ends in an exception that gives the reason.
 */
#include "driver/targets.h"

#include <ranges>

#include "driver/driver.h"
#include "driver/world_view.h"
#include "platform/canvas/inspection.h"
#include "platform/canvas/label.h"
#include "platform/canvas/root.h"
#include "platform/canvas/scroll_view.h"
#include "platform/scene.h"

namespace targets {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

void gatherActive(SceneObject& object, const std::string& name, Objects& found) {
    // Leaves out the whole branch below an inactive object.
    if (!object.IsActive()) return;
    if (object.Name() == name) found.emplace_back(object);
    for (int i = 0; i < object.ChildCount(); ++i) gatherActive(object.Child(i), name, found);
}

Objects activeObjectsNamed(const std::string& name) {
    Objects found;
    for (const Ref<SceneObject>& root : SceneRoots()) gatherActive(*root, name, found);
    return found;
}

Vec2 centreOf(const SceneObject& object) {
    return canvas::ScreenArea(object).Center();
}

/// False too for a page that waits beside the screen.
bool isInSight(const SceneObject& object) {
    const Vec2 centre = centreOf(object);
    // An object without size has no visible area to test, so its point is tested against the whole
    // screen.
    const bool isPoint = canvas::ScreenArea(object).IsEmpty();
    return (isPoint ? Area{{}, screen::Size()} : canvas::VisibleArea(object)).Contains(centre);
}

bool canBeBroughtIntoSight(const SceneObject& object) {
    if (isInSight(object)) return true;
    // Starts at the parent, so that a scroll view is never its own answer and each step climbs. A
    // view that is itself out of sight needs another one further up.
    const Ref<ScrollView> view = object.Parent() ? object.Parent()->GetComponentInParent<ScrollView>() : nullptr;
    return view && canBeBroughtIntoSight(view->Object());
}

/// What the target may mean on the screen's canvases: texts before names, each from front to back.
Objects candidates(const std::string& target) {
    Objects found = activeObjectsNamed(target);
    std::erase_if(found, [](const Ref<SceneObject>& object) { return !canvas::IsShown(*object); });
    for (const Ref<Label>& label : canvas::ShownLabels()) {
        if (label->Text() == target) found.emplace_back(label->Object());
    }
    std::erase_if(found, [](const Ref<SceneObject>& object) { return !canBeBroughtIntoSight(*object); });
    // Names were gathered first and texts last, each from back to front, so reversing puts the
    // frontmost text at the head.
    std::ranges::reverse(found);
    return found;
}

std::optional<Vec2> pointInWorld(const std::string& target) {
    for (const world_view::Text& text : world_view::Texts()) {
        if (text.Words == target) return text.Point;
    }
    for (const Ref<SceneObject>& object : activeObjectsNamed(target)) {
        if (const std::optional<Vec2> point = world_view::PointOf(*object)) return point;
    }
    return std::nullopt;
}

/// Compares as greater for what is drawn later.
std::vector<int> depthOf(const SceneObject& object) {
    std::vector<int> depth;
    // Sibling indexes up to the root, then the canvas order, all reversed: the third child of a
    // root's second child, on a canvas of order 0, gives {0, 1, 2}. Its parent gives {0, 1}, which
    // compares as less.
    for (const SceneObject* at = &object; at->Parent(); at = at->Parent().Get()) depth.push_back(at->SiblingIndex());
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    depth.push_back(canvas ? canvas->SortOrder : 0);
    std::ranges::reverse(depth);
    return depth;
}

/// Why a press at its centre would not reach the object; empty when it would.
std::string obstacleTo(const Ref<SceneObject>& object) {
    if (!isInSight(*object)) return "is out of sight";
    const Ref<SceneObject> hit = canvas::HitAt(centreOf(*object));
    const Ref<SceneObject> handler = canvas::HandlerOf(object);
    // A label and the button around it can share a handler, so a hit on one will do for the other.
    if (hit && (hit->IsWithin(*object) || (handler && canvas::HandlerOf(hit) == handler))) return {};
    if (hit && depthOf(*hit) > depthOf(*object)) return "is covered by " + hit->Path();
    // Without a handler nothing waits for the press, so plain text counts as reached.
    return handler ? "lets the pointer through" : "";
}

/// Of several that a press would reach, one that takes the click: the tab "Shop" rather than the title "Shop".
Ref<SceneObject> bestReachable(const Objects& objects) {
    Ref<SceneObject> best;
    for (const Ref<SceneObject>& object : objects) {
        // A reference may have become null in the frames that reachOnCanvas runs.
        if (!object || !obstacleTo(object).empty()) continue;
        if (canvas::ClickTargetAt(centreOf(*object))) return object;
        if (!best) best = object;
    }
    return best;
}

Vec2 reachOnCanvas(Driver& driver, const std::string& target, const Objects& objects) {
    Ref<SceneObject> best = bestReachable(objects);
    for (const Ref<SceneObject>& object : objects) {
        if (best || !object) continue;
        canvas::ScrollIntoView(*object);
        driver.Step();
        best = bestReachable({object});
    }
    if (best) return centreOf(*best);
    // The caller passes at least one object; the reason given is that of the first, the frontmost
    // text if there is one.
    throw std::runtime_error(fmt::format("'{}' {}", target, objects[0] ? obstacleTo(objects[0]) : "is gone"));
}

Vec2 reachInWorld(const std::string& target) {
    const std::optional<Vec2> point = pointInWorld(target);
    if (!point) throw std::runtime_error(fmt::format("'{}' does not show", target));
    const Ref<SceneObject> cover = canvas::HitAt(*point);
    if (cover) throw std::runtime_error(fmt::format("'{}' is covered by {}", target, cover->Path()));
    return *point;
}

}  // namespace

std::vector<std::string> Labels() {
    std::vector<std::string> texts;
    for (const world_view::Text& text : world_view::Texts()) texts.push_back(text.Words);
    for (const Ref<Label>& label : canvas::VisibleLabels()) texts.push_back(label->Text());
    return texts;
}

std::vector<Button> Buttons() {
    std::vector<Button> buttons;
    for (const Ref<SceneObject>& object : canvas::Tappables()) {
        // The centre of the visible part, so that a button half scrolled away is still pressed
        // where it shows.
        buttons.push_back({object, canvas::VisibleArea(*object).Center()});
    }
    return buttons;
}

bool Shows(const std::string& target) {
    // Can be true for what is covered or has yet to be scrolled to, which Tap sorts out.
    return !candidates(target).empty() || pointInWorld(target);
}

void Tap(Driver& driver, const std::string& target) {
    // Comes before the search, so that a new driver has run its first frame and has a scene to
    // look in.
    driver.Start();
    const Objects objects = candidates(target);
    driver.Tap(objects.empty() ? reachInWorld(target) : reachOnCanvas(driver, target, objects));
}

}  // namespace targets
