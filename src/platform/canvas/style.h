#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/screen.h"

/// What an object of a canvas inherits from those above it.
struct Style {
    float Alpha = 1;
    float Grey = 0;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    std::optional<Area> Clip;
    /// Applied after the world matrix, for drawing only.
    std::optional<Mat4> Nudge;

    bool IsVisible() const { return Alpha > 0 && !(Clip && Clip->IsEmpty()); }
};

/// A component that, while enabled, changes the style of its object and of all below.
class Styler : public Component {
public:
    virtual void Restyle(Style& style) const = 0;
};

namespace canvas {

Style StyleOf(const SceneObject& object);

/// Visits the active objects of one canvas from back to front, leaving out the canvases inside it.
/// `visit` answers whether to go on to the object's children.
void Walk(SceneObject& root, const std::function<bool(SceneObject&, const Style&)>& visit);

}  // namespace canvas
