/*
 * Switches the shop's preview stage on and off and picks whether the player figure or the pet
 * stands on it. SetEnable turns on the camera with its rotator, replays the remembered choice
 * through SetChar and then shows the container. SetDisable hides camera and container but leaves
 * the choice in _shown for the next opening.
 */
#include "game/menu/preview_manager.h"

#include "common/behaviours/rotator.h"
#include "game/character/char_skin.h"
#include "game/character/pet_char.h"
#include "platform/camera.h"

namespace game {

void PreviewCamera::Describe(Fields<PreviewCamera>& fields) {
    fields.Add("_camera", &PreviewCamera::_camera).Add("_rotator", &PreviewCamera::_rotator);
}

void PreviewCamera::Construct() {
    signal->Subscribe<OnSkinChanged>(this, &PreviewCamera::ReturnToFront);
}

void PreviewCamera::SetEnable(bool isEnabled) {
    _camera->SetEnabled(isEnabled);
    _rotator->SetEnabled(isEnabled);
}

void PreviewCamera::ReturnToFront() {
    _rotator->Object().SetLocalEuler(Vec3(0));
}

void PreviewManager::Describe(Fields<PreviewManager>& fields) {
    fields.Add("_container", &PreviewManager::_container)
        .Add("player", &PreviewManager::_player)
        .Add("pet", &PreviewManager::_pet)
        .Add("previewCam", &PreviewManager::_previewCam)
        .AddOptional("RotateCam", &PreviewManager::RotateCam)
        .Add("RotateCamSpeed", &PreviewManager::RotateCamSpeed);
}

void PreviewManager::SetEnable() {
    _previewCam->SetEnable(true);
    // A new level has had the pet show itself, whichever tab is open.
    SetChar(_shown);
    _container->SetActive(true);
}

void PreviewManager::SetDisable() {
    _previewCam->SetEnable(false);
    _container->SetActive(false);
}

void PreviewManager::SetChar(ECharType type) {
    // PREVIEW stands for neither figure here, so it changes neither the stage nor the remembered
    // choice.
    if (type == ECharType::PREVIEW) return;
    _shown = type;
    _previewCam->ReturnToFront();
    _player->SetActive(type == ECharType::PLAYER);
    if (type == ECharType::PET) {
        _pet->CheckEnableStatement();
    } else {
        // The pet has to be switched off by name, as the player figure's SetActive does not touch
        // it.
        _pet->SetPetEnable(false);
    }
}

}  // namespace game
