#pragma once

#include <string>

namespace application {

/// What stores and outside services know the app by; from settings/engine.
const std::string& BundleId();

}  // namespace application
