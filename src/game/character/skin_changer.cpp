/*
 * Picks the skin that belongs to the chosen reward or pet and swaps it onto the character in two
 * steps. SetCurrent only notes the wanted type; ApplyNewSkinIndex spawns it at the first top of a
 * swing, or directly on the first frame. SetCurrSkin then removes the old skin and fires
 * OnSkinChanged, upon which Char passes on the swing speed and places the rope holder.
 */
#include "game/character/skin_changer.h"

#include "game/character/char.h"
#include "game/character/char_skin.h"
#include "live/pets/pet_manager.h"
#include "live/skins/progressive_reward_manager.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "runner/core/core_game_manager.h"

namespace game {
namespace {

// Maps by distance from Pet1, so the pet skins must follow PET1 in the same order as the pets:
// Pet3 gives PET1 + 2. Anything outside Pet1 to Pet6 gives NONE.
ESkinType skinOf(PetType pet) {
    if (pet < PetType::Pet1 || pet > PetType::Pet6) return ESkinType::NONE;
    return static_cast<ESkinType>(static_cast<int>(ESkinType::PET1) + static_cast<int>(pet) -
                                  static_cast<int>(PetType::Pet1));
}

}  // namespace

void SkinChanger::Describe(Fields<SkinChanger>& fields) {
    fields.Add("Data", &SkinChanger::Data)
        .Add("_char", &SkinChanger::_char)
        .Add("SkinContainer", &SkinChanger::SkinContainer)
        .Add("ShowSelected", &SkinChanger::ShowSelected);
}

void SkinChanger::Construct(Ref<ProgressiveRewardManager> rewardManager, Ref<PetManager> petManager) {
    _rewardManager = rewardManager;
    _petManager = petManager;
    const auto update = [this] { updateSelectedSkin(); };
    if (Data->CharType == ECharType::PLAYER) signal->Subscribe<ProgressiveRewardSelectedSignal>(this, update);
    if (Data->CharType == ECharType::PET) signal->Subscribe<PetSelectedSignal>(this, update);
}

void SkinChanger::OnFirstFrame() {
    _char->EventRopeOnTop.Add(this, &SkinChanger::onRopeAnimFirstFrame);
    updateSelectedSkin();
    // The first skin does not wait for a top, since the figure would swing without one until then.
    ApplyNewSkinIndex();
}

void SkinChanger::SetCurrent(ESkinType type) {
    // Choosing the same type again must not respawn the skin. NONE is let through even when
    // repeated.
    if (type != ESkinType::NONE && type == _newSkinType) return;
    _newSkinType = type;
    _skinChanged = true;
}

void SkinChanger::ApplyNewSkinIndex() {
    const InfoPlayerSkin* info = Data->GetSkin(_newSkinType);
    // Leaving before the flag is cleared keeps the change waiting, and each first top tries it
    // again.
    if (!info) return;
    const Ref<CharSkin> skin = _gameManager->Spawn<CharSkin>(info->Prefab, SkinContainer, false);
    skin->Object().SetLocalPosition(Vec3(0));
    skin->Object().SetLocalRotation(info->Prefab->LocalRotation());
    skin->Object().SetLocalScale(1);
    SetCurrSkin(skin);
    _skinChanged = false;
}

void SkinChanger::SetCurrSkin(Ref<CharSkin> skin) {
    if (_currSkin) {
        _currSkin->DestroySelf();
        Destroy(_currSkin->Object());
    }
    // Must be set before the signal fires: Char compares the signal's skin with CurrSkin and
    // ignores one that differs.
    _currSkin = skin;
    signal->Fire(OnSkinChanged{skin, Data->CharType});
}

void SkinChanger::updateSelectedSkin() {
    if (Data->CharType == ECharType::PLAYER) {
        const ProgressiveReward* skin = ShowSelected ? _rewardManager->GetSelected() : _rewardManager->GetEquipped();
        SetCurrent(skin ? skin->TypeSkin : ESkinType::NONE);
    } else if (Data->CharType == ECharType::PET) {
        SetCurrent(skinOf(ShowSelected ? _petManager->SelectedPet() : _petManager->ActivePet()));
    }
}

void SkinChanger::onRopeAnimFirstFrame() {
    if (_skinChanged) ApplyNewSkinIndex();
}

}  // namespace game
