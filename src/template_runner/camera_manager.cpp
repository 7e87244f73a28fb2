/*
 * Maps level, button and mini-game signals to four virtual cameras and steers the active one. Each
 * switch goes through open, which also records _activeCamera. Position, rotation and shake calls
 * use that record unchecked, so a camera must have been opened before them; OnCreate sees to it
 * through Init.
 */
#include "template_runner/camera_manager.h"

#include "common/signals/button_signals.h"
#include "common/signals/level_signals.h"
#include "common/signals/template_runner_signals.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "platform/virtual_camera.h"

void CameraManager::Describe(Fields<CameraManager>& fields) {
    fields.Add("_mainCamera", &CameraManager::_mainCamera)
        .Add("cmStart", &CameraManager::cmStart)
        .Add("cmGame", &CameraManager::cmGame)
        .Add("cmGameMini", &CameraManager::cmGameMini)
        .Add("cmEnd", &CameraManager::cmEnd);
}

void CameraManager::OnEnable() {
    _signalBus->Subscribe<OnNextLevelButtonClickedSignal>(this, [this] { open(cmStart); });
    _signalBus->Subscribe<OnRetryLevelButtonClickedSignal>(this, [this] { open(cmStart); });
    _signalBus->Subscribe<OnLevelStartedSignal>(this, [this] { open(cmGame); });
    _signalBus->Subscribe<OnPlayerFinishStateSignal>(this, [this] { open(cmEnd); });
    // Leaving a mini-game returns to the run's camera, not to the start camera.
    _signalBus->Subscribe<OnMiniGameExitSignal>(this, [this] { open(cmGame); });
    _signalBus->Subscribe<OnMiniGameStateTypeStaticSignal>(this, [this] { open(cmGameMini); });
}

void CameraManager::OnDisable() {
    // Has to name the same six signals as OnEnable, or one left out would still switch cameras
    // while this is disabled.
    _signalBus->Unsubscribe<OnNextLevelButtonClickedSignal, OnRetryLevelButtonClickedSignal, OnLevelStartedSignal,
                            OnPlayerFinishStateSignal, OnMiniGameExitSignal, OnMiniGameStateTypeStaticSignal>(this);
}

void CameraManager::open(const Ref<VirtualCamera>& camera) {
    // The chosen camera is in this list too and goes off with the rest, so switching it on has to
    // come last.
    for (const auto& other : cameras()) other->Object().SetActive(false);
    _activeCamera = camera;
    camera->Object().SetActive(true);
}

void CameraManager::SetTarget(const Ref<SceneObject>& target) {
    // All four get the target, so a later switch goes on following the same object.
    for (const auto& camera : cameras()) camera->Follow = target;
}

void CameraManager::SetCameraPosition(float x, float y, float z) {
    if (_activeCamera->FollowOffset) _activeCamera->FollowOffset = Vec3(x, y, z);
}

void CameraManager::SetCameraRotation(float x, float y, float z) {
    _activeCamera->Object().SetEuler({x, y, z});
}

void CameraManager::SetShake(float amplitude, float frequency) {
    if (_activeCamera->Shake) _activeCamera->Shake = VirtualCamera::Noise{amplitude, frequency};
}

Task CameraManager::SetShake(float amplitude, float frequency, float seconds) {
    SetShake(amplitude, frequency);
    const Ref<VirtualCamera> shaken = _activeCamera;
    co_await Delay(seconds);
    // Another camera may be active by now, and this one would shake for ever.
    if (shaken->Shake) shaken->Shake.emplace();
}
