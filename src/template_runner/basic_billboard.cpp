/*
 * On each update, points the object's forward axis along the line from the camera to itself.
 */
#include "template_runner/basic_billboard.h"

#include "platform/camera.h"
#include "platform/scene.h"
#include "template_runner/camera_manager.h"

namespace Corvane {

void BasicBillboard::OnUpdate() {
    Object().SetRotation(LookRotation(Object().Position() - _cameraManager->Main()->Object().Position()));
}

}  // namespace Corvane
