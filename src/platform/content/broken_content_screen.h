#pragma once

#include <memory>
#include <string>

#include "platform/scene.h"

/// What the player sees in place of the game when content that it cannot do without is broken: which file, which line
/// and what is wrong there. It is made without content, as the content may be what is broken.
std::unique_ptr<SceneObject> MakeBrokenContentScreen(const std::string& problem);
