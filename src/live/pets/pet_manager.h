#pragma once

#include <functional>
#include <set>

#include "common/signals/reward_signals.h"
#include "platform/fields.h"
#include "platform/service.h"
#include "platform/sprite.h"

class PetManager;
class SignalBus;

namespace Corvane {
class IAdvertisement;
class SaveManager;
}  // namespace Corvane

struct PetData {
    static void Describe(Fields<PetData>& fields);

    PetType type = PetType::None;
    bool OwnedFromStart = false;
    std::string title;
    /// These two are only shown.
    int FireRate = 0;
    int FireRange = 0;
    Sprite icon;
};

class PetSettings : public Asset {
public:
    static void Describe(Fields<PetSettings>& fields);

    /// An empty record for a type that is not listed.
    PetData Get(PetType type) const;

private:
    std::vector<PetData> _pets;
};

struct PetStateChangedSignal {
    Ref<PetManager> manager;
};

/// Which pets the player owns, and which of them runs along.
class PetManager : public Service {
public:
    static constexpr const char* KEY_ACTIVE_PET = "ActivePet";
    static constexpr const char* KEY_CLAIMED_PETS = "ClaimedPets";

    PetManager(Ref<PetSettings> settings, Ref<SignalBus> signalBus, Ref<Corvane::SaveManager> saveManager,
               Ref<Corvane::IAdvertisement> advertisement);

    PetType ActivePet() const { return _activePet; }
    /// Neither saves nor tells anybody; Activate does both.
    void SetActivePet(PetType type) { _activePet = type; }
    /// The one in the shop's preview.
    PetType SelectedPet() const { return _selectedPet; }

    PetData GetData(PetType type) const { return _settings->Get(type); }
    bool IsClaimed(PetType type) const { return _claimedPets.contains(type); }
    bool HasPet(PetType type) const { return IsClaimed(type) || GetData(type).OwnedFromStart; }
    bool IsActive(PetType type) const { return type == _activePet; }

    void Select(PetType type);
    void Activate(PetType type);
    /// Claims the pet with an ad, but does not activate it.
    void Claim(PetType type, std::function<void(bool)> onComplete = {});

private:
    Ref<PetSettings> _settings;
    Ref<SignalBus> _signalBus;
    Ref<Corvane::SaveManager> _saveManager;
    Ref<Corvane::IAdvertisement> _advertisement;
    PetType _activePet;
    PetType _selectedPet = PetType::Pet1;
    std::set<PetType> _claimedPets;
};
