#pragma once

#include <string>

namespace stores {

/// Shows a sentence to the player, as soon as the app can, and once in a run however often it is told.
void TellPlayer(const std::string& notice);

}  // namespace stores
