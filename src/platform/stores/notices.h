#pragma once

#include <functional>
#include <string>

namespace stores {

/// Shows a sentence to the player, as soon as the app can, and once in a run however often it is told. A notice that
/// has `onShown` is about something new each time it is told, and is shown again if the player has seen it already;
/// `onShown` runs once the player has.
void TellPlayer(const std::string& notice, std::function<void()> onShown = {});

}  // namespace stores
