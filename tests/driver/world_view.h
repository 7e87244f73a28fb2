#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

class SceneObject;

/// What the main camera sees of the world. Points are render pixels.
namespace world_view {

struct Text {
    std::string Words;
    Vec2 Point;
};

/// Those that are near enough to be read, from far to near.
std::vector<Text> Texts();
/// Empty for an object that is out of view or has nothing to draw.
std::optional<Vec2> PointOf(const SceneObject& object);

}  // namespace world_view
