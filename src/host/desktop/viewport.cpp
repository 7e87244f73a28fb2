/*
 * Fits the picture into the window and maps window pixels to picture pixels.
 */
#include "host/desktop/viewport.h"

#include <glm/common.hpp>

Viewport Viewport::Within(glm::ivec2 windowPixels) {
    // A window of 1920 by 1080 gives 810 by 1080 at (555, 0). The lower bound of 1 keeps ToPicture
    // from dividing by zero.
    const glm::ivec2 size = glm::max(glm::min(windowPixels, {windowPixels.y * 3 / 4, windowPixels.x * 21 / 9}), 1);
    return {(windowPixels - size) / 2, size};
}

glm::vec2 Viewport::ToPicture(glm::vec2 windowPixel, glm::vec2 pictureSize) const {
    return (windowPixel - glm::vec2(Origin)) / glm::vec2(Size) * pictureSize;
}
