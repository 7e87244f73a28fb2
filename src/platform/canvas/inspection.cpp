/*
 * Answers what the screen shows, in render pixels. Being shown depends on activity, alpha and
 * scale, while being visible also takes clips and the screen's edges into account. The lists walk
 * the screen canvases and so keep their order, and tappable objects are confirmed with the same
 * hit test that finds click targets.
 */
#include "platform/canvas/inspection.h"

#include "platform/canvas.h"

namespace canvas {
namespace {

Area inPixels(const SceneObject& member, const Area& area) {
    // Areas come in canvas space, so `member` only tells which canvas to convert from.
    return {ToScreen(member, {area.Min, 0}), ToScreen(member, {area.Max, 0})};
}

Area sightOf(const SceneObject& object) {
    const Area wholeScreen{{0, 0}, screen::Size()};
    const std::optional<Area> clip = StyleOf(object).Clip;
    return clip ? wholeScreen.Intersection(inPixels(object, *clip)) : wholeScreen;
}

bool hasExtent(const SceneObject& object) {
    return object.WorldScale().x > 0 && object.WorldScale().y > 0;
}

template <class Visit>
void forEachShown(Visit visit) {
    for (Canvas* canvas : ScreenCanvases()) {
        Walk(canvas->Object(), [&](SceneObject& object, const Style& style) {
            if (style.Alpha <= 0 || !hasExtent(object)) return false;
            visit(object);
            return true;
        });
    }
}

}  // namespace

Area ScreenArea(const SceneObject& object) {
    const Ref<Rect> rect = object.GetComponent<Rect>();
    // Without a rectangle the area is a single point, with both corners at the object's position.
    return inPixels(object, rect ? rect->WorldArea() : Area{object.Position(), object.Position()});
}

Area VisibleArea(const SceneObject& object) {
    return ScreenArea(object).Intersection(sightOf(object));
}

bool IsShown(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    // Narrows the answer to running canvases on the screen, since a style alone says nothing about
    // where its canvas stands.
    if (!object.IsActiveInHierarchy() || !canvas || !canvas->IsRunning() || canvas->IsInWorld()) return false;
    return StyleOf(object).Alpha > 0 && hasExtent(object);
}

std::vector<Ref<Label>> ShownLabels() {
    std::vector<Ref<Label>> labels;
    forEachShown([&](SceneObject& object) {
        const Ref<Label> label = object.GetComponent<Label>();
        // The label's own alpha is checked apart from the style's: a transparent text may sit in
        // an opaque tree.
        if (label && label->IsRunning() && label->Alpha() > 0 && !label->Text().empty()) labels.push_back(label);
    });
    return labels;
}

std::vector<Ref<Label>> VisibleLabels() {
    std::vector<Ref<Label>> labels = ShownLabels();
    std::erase_if(
        labels, [](const Ref<Label>& label) { return !ScreenArea(label->Object()).Touches(sightOf(label->Object())); });
    return labels;
}

std::vector<Ref<SceneObject>> Tappables() {
    std::vector<Ref<SceneObject>> tappables;
    forEachShown([&](SceneObject& object) {
        if (!object.GetComponent<PointerHandler>()) return;
        const Area area = VisibleArea(object);
        // Aims at the middle of the visible part: if a mask hides the left 60 of a button 100
        // wide, the tap lands at 80. Comparing identities leaves out an object whose centre is
        // covered by another or handled by a child.
        if (!area.IsEmpty() && ClickTargetAt(area.Center()).Get() == &object) tappables.emplace_back(object);
    });
    return tappables;
}

void ScrollIntoView(const SceneObject& object) {
    const Ref<Rect> rect = object.GetComponentInParent<Rect>();
    for (Ref<SceneObject> above = object.Parent(); rect && above; above = above->Parent()) {
        const Ref<ScrollView> view = above->GetComponent<ScrollView>();
        // Something inside the scroll view but outside its content would not move with scrolling.
        if (!view || !view->IsRunning() || !object.IsWithin(view->Content->Object())) continue;
        // The areas are measured anew for each view, going outwards, because focusing an inner
        // view may have moved the object.
        if (VisibleArea(object) != ScreenArea(object)) view->FocusOn(*rect);
    }
}

}  // namespace canvas
