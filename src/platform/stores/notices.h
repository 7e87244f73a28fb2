#pragma once

#include <functional>
#include <string>

namespace stores {

/// Shows a sentence to the player, as soon as the app can, and once in a run however often it is told. `onShown` runs
/// once the player has seen it, at once if that was earlier in the run.
void TellPlayer(const std::string& notice, std::function<void()> onShown = {});

}  // namespace stores
