/*
 * Fills labels with the title and the two bonuses of a skin or a pet, choosing the source by
 * CharType. For PLAYER and PET, Construct subscribes to the matching selection signal, and
 * updateTexts then asks the manager what is selected. PREVIEW subscribes to nothing and waits for
 * SetItemTexts or ShowItemDataOnShop. Both routes write the claim labels through setClaimTexts,
 * which passes over a label that was left out.
 */
#include "live/skins/progressive_reward_offer_item_show.h"

#include "live/pets/pet_manager.h"
#include "live/skins/progressive_reward_manager.h"
#include "platform/canvas/label.h"
#include "platform/signal_bus.h"

using game::ECharType;

namespace {

// Meant for bonuses of zero or more: 5 reads "+5" and 0 reads "+0".
void showBonus(const Ref<Label>& label, int bonus) {
    if (label) label->SetText("+" + std::to_string(bonus));
}

}  // namespace

void ProgressiveRewardOfferItemShow::Describe(Fields<ProgressiveRewardOfferItemShow>& fields) {
    fields.Add("CharType", &ProgressiveRewardOfferItemShow::CharType)
        .AddOptional("_title", &ProgressiveRewardOfferItemShow::_title)
        .Add("_plainTitle", &ProgressiveRewardOfferItemShow::_plainTitle)
        .AddOptional("_currentFireRate", &ProgressiveRewardOfferItemShow::_currentFireRate)
        .AddOptional("_currentFireRange", &ProgressiveRewardOfferItemShow::_currentFireRange)
        .AddOptional("_claimFireRate", &ProgressiveRewardOfferItemShow::_claimFireRate)
        .AddOptional("_claimFireRange", &ProgressiveRewardOfferItemShow::_claimFireRange);
}

void ProgressiveRewardOfferItemShow::Construct(Ref<ProgressiveRewardManager> rewardManager, Ref<PetManager> petManager,
                                               Ref<SignalBus> signalBus) {
    _rewardManager = rewardManager;
    _petManager = petManager;
    const auto update = [this] { updateTexts(); };
    if (CharType == ECharType::PLAYER) signalBus->Subscribe<ProgressiveRewardSelectedSignal>(this, update);
    if (CharType == ECharType::PET) signalBus->Subscribe<PetSelectedSignal>(this, update);
    // No signal has come yet, so the present selection is read once here; for PREVIEW this changes
    // nothing.
    updateTexts();
}

// Shows two totals, not a difference: 3 worn against 5 offered reads "+3" and "+5".
void ProgressiveRewardOfferItemShow::SetItemTexts(const ProgressiveReward* equipped, const ProgressiveReward& claim) {
    ShowItemDataOnShop(claim);
    showBonus(_currentFireRate, equipped ? equipped->FireRate : 0);
    showBonus(_currentFireRange, equipped ? equipped->FireRange : 0);
}

void ProgressiveRewardOfferItemShow::ShowItemDataOnShop(const ProgressiveReward& item) {
    setClaimTexts(item.title, item.FireRate, item.FireRange);
}

void ProgressiveRewardOfferItemShow::updateTexts() {
    if (CharType == ECharType::PET) {
        const PetData pet = _petManager->GetData(_petManager->SelectedPet());
        setClaimTexts(pet.title, pet.FireRate, pet.FireRange);
    } else if (CharType == ECharType::PLAYER) {
        // Null stands for the plain look; its zeros must still be written, or the bonuses of the
        // skin selected before would stay.
        const ProgressiveReward* skin = _rewardManager->GetSelected();
        skin ? ShowItemDataOnShop(*skin) : setClaimTexts(_plainTitle, 0, 0);
    }
}

void ProgressiveRewardOfferItemShow::setClaimTexts(const std::string& title, int fireRate, int range) {
    if (_title) _title->SetText(title);
    showBonus(_claimFireRate, fireRate);
    showBonus(_claimFireRange, range);
}
