#pragma once

/// Starts the social service and reports the app's activation to it. A failure is logged and goes no further.
namespace Karvel::FacebookInitializer {

void Initialize();
void OnFBInitialization();

}  // namespace Karvel::FacebookInitializer
