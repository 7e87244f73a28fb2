#pragma once

class Engine;

namespace Karvel {

/// Gives an engine the SDK's components and start-up hooks. The host provides the outside services.
void SetUpSdk(Engine& engine);

}  // namespace Karvel
