/*
 * Sizes the outermost screen canvases to the screen, lists the running ones by sort order and
 * converts between render pixels and canvas units. Scale and world setting are read from the
 * outermost canvas, so nested ones share them. The layout step fits the canvases before the
 * layouts run, as these build on the new sizes.
 */
#include "platform/canvas/root.h"

#include "platform/app_state.h"
#include "platform/canvas/layout.h"
#include "platform/roster.h"
#include "platform/scene.h"

namespace {

Roster<Canvas>& running() {
    return AppState<Roster<Canvas>>();
}

std::vector<Canvas*> sorted(bool inWorld) {
    std::vector<Canvas*> canvases;
    running().ForEach([&](Canvas& canvas) {
        if (canvas.IsInWorld() == inWorld) canvases.push_back(&canvas);
    });
    // The object's id settles equal sort orders, so canvases do not swap places between frames.
    std::ranges::sort(canvases, {}, [](Canvas* canvas) { return std::pair(canvas->SortOrder, canvas->Object().Id()); });
    return canvases;
}

float scaleAt(const SceneObject& member) {
    const Ref<Canvas> root = Canvas::RootOf(member);
    return root ? root->ScaleFactor() : 1;
}

}  // namespace

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("reference", &CanvasScaler::Reference)
        .Add("match", &CanvasScaler::Match)
        .Require([](const CanvasScaler& scaler) { return scaler.Reference.x > 0 && scaler.Reference.y > 0; },
                 "the reference size must be above 0");
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // On a screen of 1080 by 1920 with the default reference, the ratios are 1 and about 0.82.
    // Without Match the smaller one wins; a Match of 0 gives 1.
    const Vec2 ratio = screenSize / Reference;
    if (!Match) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *Match) * std::pow(ratio.y, *Match);
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("order", &Canvas::SortOrder).Add("world", &Canvas::_isInWorld).Add("face_camera", &Canvas::FacesCamera);
}

void Canvas::Construct() {
    if (RootOf(Object()).Get() == this && !GetComponent<Rect>()) Object().AddComponent<Rect>();
    FitToScreen();
}

void Canvas::OnEnable() {
    running().Add(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    running().Remove(this);
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    const Ref<Canvas> above = parent ? RootOf(*parent) : nullptr;
    // A canvas higher up wins over the object's own, which makes the result the outermost.
    return above ? above : object.GetComponent<Canvas>();
}

void Canvas::FitToScreen() {
    if (_isInWorld || RootOf(Object()).Get() != this) return;
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    _scale = scaler ? scaler->ScaleFor(screen::Size()) : 1;

    const Ref<Rect> rect = GetComponent<Rect>();
    if (!rect) return;
    // In canvas units: 1080 pixels at a scale of 0.5 are 2160 units wide.
    rect->SetSize(screen::Size() / _scale);
    // Puts the lower left corner at the world's origin, which the conversions below rely on.
    const Vec3 pivot(rect->Size() * rect->Pivot(), 0);
    if (Object().Position() != pivot) Object().SetPosition(pivot);
}

namespace canvas {

std::vector<Canvas*> ScreenCanvases() {
    return sorted(false);
}

std::vector<Canvas*> WorldCanvases() {
    return sorted(true);
}

Vec2 ToScreen(const SceneObject& member, Vec3 worldPoint) {
    return Vec2(worldPoint) * scaleAt(member);
}

Vec3 FromScreen(const SceneObject& member, Vec2 screenPoint) {
    return {screenPoint / scaleAt(member), 0};
}

void UpdateLayout() {
    running().ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
    Layout::UpdateAll();
}

}  // namespace canvas
