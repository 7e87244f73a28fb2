#pragma once

#include "game/data/data_skin.h"
#include "runner/core/core_mono.h"

class Camera;
class Rotator;

namespace game {

class PetChar;

/// Circles the figure of the shop's preview.
class PreviewCamera : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<PreviewCamera>& fields);
    void Construct();

    void SetEnable(bool isEnabled);
    /// So that a figure does not make its entrance with its back to the player.
    void ReturnToFront();

private:
    Ref<Camera> _camera;
    Ref<Rotator> _rotator;
};

/// The stage on which the shop shows the selected skin or pet.
class PreviewManager : public quelbo::runner::CoreMono {
public:
    static void Describe(Fields<PreviewManager>& fields);

    void OnLevelCreated() override { SetDisable(); }

    void SetEnable();
    void SetDisable();
    /// PLAYER or PET.
    void SetChar(ECharType type);

    /// Content may set these; it is the PreviewCamera's Rotator that turns the view.
    Ref<SceneObject> RotateCam;
    float RotateCamSpeed = 0;

private:
    Ref<SceneObject> _container;
    Ref<SceneObject> _player;
    Ref<PetChar> _pet;
    Ref<PreviewCamera> _previewCam;
    ECharType _shown = ECharType::PLAYER;
};

}  // namespace game
