#pragma once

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

}  // namespace application
