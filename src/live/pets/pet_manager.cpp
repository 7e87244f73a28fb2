/*
 * Keeps the active pet, the previewed pet and the set of pets claimed through ads. The active pet
 * and the claimed set are loaded in the constructor and saved again by Activate and Claim; the
 * preview lives in memory only. Select and Activate announce changes on the signal bus, whereas
 * Claim reports through its callback.
 */
#include "live/pets/pet_manager.h"

#include "framework/facades/advertisement.h"
#include "framework/save/save_manager.h"
#include "platform/signal_bus.h"

using Corvane::RewardedState;

void PetData::Describe(Fields<PetData>& fields) {
    fields.Add("type", &PetData::type)
        .Add("OwnedFromStart", &PetData::OwnedFromStart)
        .Add("title", &PetData::title)
        .Add("FireRate", &PetData::FireRate)
        .Add("FireRange", &PetData::FireRange)
        .Add("icon", &PetData::icon);
}

void PetSettings::Describe(Fields<PetSettings>& fields) {
    fields.Add("_pets", &PetSettings::_pets);
}

// Returns a copy. The default record for an unlisted type has OwnedFromStart false, so HasPet then
// depends on a claim alone.
PetData PetSettings::Get(PetType type) const {
    const auto found = std::ranges::find(_pets, type, &PetData::type);
    return found == _pets.end() ? PetData() : *found;
}

PetManager::PetManager(Ref<PetSettings> settings, Ref<SignalBus> signalBus, Ref<Corvane::SaveManager> saveManager,
                       Ref<Corvane::IAdvertisement> advertisement)
    : _settings(settings),
      _signalBus(signalBus),
      _saveManager(saveManager),
      _advertisement(advertisement),
      _activePet(saveManager->Load(KEY_ACTIVE_PET, PetType::None)),
      _claimedPets(saveManager->Load<std::set<PetType>>(KEY_CLAIMED_PETS)) {}

void PetManager::Select(PetType type) {
    _selectedPet = type;
    _signalBus->Fire(PetSelectedSignal{type});
}

// The new pet is set and saved before the first signal, so a handler that asks the manager finds
// it active already. Select runs last, so during that first signal SelectedPet can still be the
// previous one.
void PetManager::Activate(PetType type) {
    SetActivePet(type);
    _saveManager->Save(KEY_ACTIVE_PET, type);
    _signalBus->Fire(PetStateChangedSignal{this});
    Select(type);
}

void PetManager::Claim(PetType type, std::function<void(bool)> onComplete) {
    const auto onResult = [self = Ref(this), type, onComplete](RewardedState state) {
        // The ad may finish after the manager is gone; then nothing is saved and onComplete is not
        // called either.
        if (!self) return;
        if (state == RewardedState::OnSuccess) {
            self->_claimedPets.insert(type);
            self->_saveManager->Save(KEY_CLAIMED_PETS, self->_claimedPets);
        }
        if (onComplete) onComplete(state == RewardedState::OnSuccess);
    };
    // With no ad ready, the same handler runs at once with None: nothing is claimed and onComplete
    // gets false.
    if (!_advertisement->IsRewardedReady()) return onResult(RewardedState::None);
    _advertisement->ShowRewarded(onResult, "pet_claim", EnumName(type));
}
