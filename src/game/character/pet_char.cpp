#include "game/character/pet_char.h"

#include "platform/scene.h"

namespace game {

void PetChar::Describe(Fields<PetChar>& fields) {
    fields.Add("PreviewMode", &PetChar::PreviewMode);
}

void PetChar::OnLevelCreated() {
    Char::OnLevelCreated();
    CheckEnableStatement();
}

void PetChar::CheckEnableStatement() {
    SetPetEnable(false);
}

void PetChar::SetPetEnable(bool isEnabled) {
    _isPetEnable = isEnabled;
    Object().SetActive(isEnabled);
}

}  // namespace game
