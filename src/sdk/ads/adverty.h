#pragma once

#include "platform/ref.h"

class Camera;

namespace Karvel {

/// The in-game ad module: making it starts the service.
class Adverty {
public:
    explicit Adverty(Ref<Camera> mainCamera);
    void Dispose();
};

}  // namespace Karvel
