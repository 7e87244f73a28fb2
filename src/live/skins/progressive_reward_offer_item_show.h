#pragma once

#include "game/data/data_skin.h"
#include "platform/component.h"

class Label;
class PetManager;
class ProgressiveRewardManager;
class SignalBus;
struct ProgressiveReward;

/// The bonuses of a skin or a pet. Any of its labels may be left out.
class ProgressiveRewardOfferItemShow : public Component {
public:
    static void Describe(Fields<ProgressiveRewardOfferItemShow>& fields);
    void Construct(Ref<ProgressiveRewardManager> rewardManager, Ref<PetManager> petManager, Ref<SignalBus> signalBus);

    /// `equipped` is null for the plain look.
    void SetItemTexts(const ProgressiveReward* equipped, const ProgressiveReward& claim);
    void ShowItem(const ProgressiveReward* equipped, const ProgressiveReward& claim) { SetItemTexts(equipped, claim); }
    void ShowItemDataOnShop(const ProgressiveReward& item);

    /// PLAYER follows the skin that is selected in the shop, PET the pet; PREVIEW shows what it is given.
    game::ECharType CharType = game::ECharType::PREVIEW;

private:
    void updateTexts();
    void setClaimTexts(const std::string& title, int fireRate, int range);

    Ref<Label> _title;
    /// The title of the plain look, which has no record.
    std::string _plainTitle;
    Ref<Label> _currentFireRate, _currentFireRange;
    Ref<Label> _claimFireRate, _claimFireRange;
    Ref<ProgressiveRewardManager> _rewardManager;
    Ref<PetManager> _petManager;
};
