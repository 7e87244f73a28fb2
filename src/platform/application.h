#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace application {

/// What stores and outside services know the app by; from settings/engine.
const std::string& BundleId();
std::string_view ProductName();
std::string_view Version();

/// Asks the host to end the app after this frame.
void Quit();
bool IsQuitting();

/// Content that the app cannot do without is broken: a scene cannot be loaded. The app then shows what is wrong in
/// place of any scene, and a host ends with status 1 once the player has closed it. Empty while all is well.
const std::optional<std::string>& BrokenContent();
/// For the scene loader. The message gives the file, the line and the reason.
void SetBrokenContent(std::string problem);

}  // namespace application
