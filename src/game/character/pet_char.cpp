/*
 * Shows the pet figure while a pet is chosen and hides it otherwise, checking at each new level
 * and whenever the pet state changes.
 */
#include "game/character/pet_char.h"

#include "live/pets/pet_manager.h"
#include "platform/scene.h"

namespace game {

void PetChar::Describe(Fields<PetChar>& fields) {
    fields.Add("PreviewMode", &PetChar::PreviewMode);
}

void PetChar::Construct(Ref<PetManager> petManager) {
    _petManager = petManager;
    // Subscribed here and not in OnEnable, because SetPetEnable switches this very object off and
    // a hidden pet must still hear the signal that brings it back.
    signal->Subscribe<PetStateChangedSignal>(this, &PetChar::CheckEnableStatement);
}

void PetChar::OnLevelCreated() {
    Char::OnLevelCreated();
    CheckEnableStatement();
}

void PetChar::CheckEnableStatement() {
    SetPetEnable((PreviewMode ? _petManager->SelectedPet() : _petManager->ActivePet()) != PetType::None);
}

void PetChar::SetPetEnable(bool isEnabled) {
    _isPetEnable = isEnabled;
    Object().SetActive(isEnabled);
}

}  // namespace game
