#pragma once

#include "platform/component.h"

/// Decides how many render pixels a unit of the canvas on its object is.
class CanvasScaler : public Component {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    float ScaleFor(Vec2 screenSize) const;

    Vec2 Reference{1080, 2340};
    /// 0 keeps the reference width and 1 its height. Without it, the whole reference fits any screen.
    std::optional<float> Match;
};

/// The root of a tree of rectangles. On the screen it covers it, and world positions below it are canvas units from
/// the bottom left. A canvas inside another only gives its tree an order of its own, free of the masks above.
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& fields);
    void Construct();
    void OnEnable() override;
    void OnDisable() override;

    /// The outermost canvas on or above the object, if any.
    static Ref<Canvas> RootOf(const SceneObject& object);

    bool IsInWorld() const { return RootOf(Object())->_isInWorld; }
    /// Render pixels to a unit.
    float ScaleFactor() const { return RootOf(Object())->_scale; }
    void FitToScreen();

    /// Higher is in front.
    int SortOrder = 0;
    bool FacesCamera = false;

private:
    bool _isInWorld = false;
    float _scale = 1;
};

namespace canvas {

/// The running canvases on the screen, or those in the world, from back to front.
std::vector<Canvas*> ScreenCanvases();
std::vector<Canvas*> WorldCanvases();

/// Between render pixels and the world space of the screen canvas that `member` is on.
Vec2 ToScreen(const SceneObject& member, Vec3 worldPoint);
Vec3 FromScreen(const SceneObject& member, Vec2 screenPoint);

/// The frame's layout step. Call it yourself to read positions that a change of this frame has yet to bring about.
void UpdateLayout();

}  // namespace canvas
