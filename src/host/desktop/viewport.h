#pragma once

#include <glm/vec2.hpp>

/// The part of the window that the game fills, in pixels from the bottom left corner.
struct Viewport {
    /// All of the window, or its middle when it is wider than 3:4 or taller than 9:21.
    static Viewport Within(glm::ivec2 windowPixels);

    /// From a window pixel to a pixel of the game's picture. Beside the picture, the result is outside it too.
    glm::vec2 ToPicture(glm::vec2 windowPixel, glm::vec2 pictureSize) const;

    glm::ivec2 Origin;
    glm::ivec2 Size;
};
