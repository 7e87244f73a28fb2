#pragma once

#include "game/character/char.h"

class PetManager;

namespace game {

/// The companion, which shows only while a pet is chosen.
class PetChar : public Char {
public:
    static void Describe(Fields<PetChar>& fields);
    void Construct(Ref<PetManager> petManager);

    void OnLevelCreated() override;
    /// A pet looks the same in the menu and in the run.
    void OnGameStart() override {}

    /// Shows or hides the pet as the player has chosen.
    void CheckEnableStatement();
    void SetPetEnable(bool isEnabled);
    bool GetPetEnable() const { return _isPetEnable; }

    /// For the shop's preview: show the pet that is selected there, not the active one.
    bool PreviewMode = false;

private:
    Ref<PetManager> _petManager;
    bool _isPetEnable = false;
};

}  // namespace game
