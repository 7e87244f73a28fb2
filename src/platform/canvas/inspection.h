#pragma once

#include "platform/canvas/hit_test.h"

class Label;

/// The screen as a player sees it, for tools and tests. Lists run from back to front.
namespace canvas {

/// The bounds of the object's rectangle in render pixels, masks aside.
Area ScreenArea(const SceneObject& object);
/// What the masks and the screen's edges leave of that.
Area VisibleArea(const SceneObject& object);
/// Active on a screen canvas and neither transparent nor scaled to nothing. It may be scrolled out of sight or covered.
bool IsShown(const SceneObject& object);

/// Labels that are shown and have a text.
std::vector<Ref<Label>> ShownLabels();
/// Those of them that are at least partly in sight.
std::vector<Ref<Label>> VisibleLabels();
/// Shown objects that a tap at the centre of their visible area would click.
std::vector<Ref<SceneObject>> Tappables();

/// Makes every running scroll view above the object focus on it, unless it is wholly in sight.
void ScrollIntoView(const SceneObject& object);

}  // namespace canvas
