#pragma once

#include <array>

#include "platform/component.h"
#include "platform/task.h"

class Camera;
class SignalBus;
class VirtualCamera;

/// Keeps exactly one of the template runner's four virtual cameras active, as the run goes on.
class CameraManager : public Component {
public:
    static void Describe(Fields<CameraManager>& fields);
    void Construct(Ref<SignalBus> signalBus) { _signalBus = signalBus; }

    /// Goes back to the start camera.
    void Init() { open(cmStart); }
    Ref<Camera> Main() const { return _mainCamera; }
    Ref<VirtualCamera> ActiveCamera() const { return _activeCamera; }
    void SetTarget(const Ref<SceneObject>& target);

    /// These act on the active camera. One that has no follow offset, or no noise, ignores what concerns it.
    void SetCameraPosition(float x, float y, float z);
    void SetCameraRotation(float x, float y, float z);
    void SetShake(float amplitude, float frequency);
    Task SetShake(float amplitude, float frequency, float seconds);
    void StopShake() { SetShake(0, 0); }

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    std::array<Ref<VirtualCamera>, 4> cameras() const { return {cmStart, cmGame, cmGameMini, cmEnd}; }
    void open(const Ref<VirtualCamera>& camera);

    Ref<Camera> _mainCamera;
    Ref<VirtualCamera> cmStart, cmGame, cmGameMini, cmEnd;

    Ref<SignalBus> _signalBus;
    Ref<VirtualCamera> _activeCamera;
};
