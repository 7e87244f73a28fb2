#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

class Driver;
class SceneObject;

/// The screen as a player sees it. A target is a visible text, or else a scene object's name.
namespace targets {

struct Button {
    Ref<SceneObject> Object;
    /// A press here reaches it.
    Vec2 Point;
};

std::vector<std::string> Labels();
/// What a press would reach now: nothing that is covered, disabled or scrolled out of view.
std::vector<Button> Buttons();

bool Shows(const std::string& target);
/// Scrolls to the target if need be. Throws, with the reason, when it is hidden or covered.
void Tap(Driver& driver, const std::string& target);

}  // namespace targets
