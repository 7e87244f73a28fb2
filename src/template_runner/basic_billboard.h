#pragma once

#include "platform/component.h"

class CameraManager;

namespace Corvane {

/// Keeps its object turned away from the template runner's camera, so that what is written on it can be read.
class BasicBillboard : public Component {
public:
    void Construct(Ref<::CameraManager> cameraManager) { _cameraManager = cameraManager; }

private:
    void OnUpdate() override;

    Ref<::CameraManager> _cameraManager;
};

}  // namespace Corvane
