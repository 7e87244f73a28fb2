#pragma once

#include <string>

#include "common/signals/reward_signals.h"
#include "live/offers/reward_override.h"
#include "platform/sprite.h"

class RewardOfferButton;
class RewardOfferPopup;
class SignalBus;

/// Something that the player gets for watching an ad: how it looks on a button and on a popup, and what it grants.
class RewardOfferData : public Asset {
public:
    static void Describe(Fields<RewardOfferData>& fields);

    /// These hide what the offer was taken from, and grant it.
    virtual void ApplyReward(RewardOfferButton& button, SignalBus& signalBus);
    virtual void ApplyReward(RewardOfferPopup& popup, SignalBus& signalBus);

    RewardOfferTypes RewardOfferType = RewardOfferTypes::None;

    std::string ButtonTitle;
    Sprite ButtonRewardBackground;
    Sprite ButtonRewardIcon;

    std::string PanelName;
    /// In a rope offer, "<ropecount>" stands for the number of ropes.
    std::string PanelTitle;
    Sprite PanelOfferIconLeft;
    Sprite PanelOfferIconRight;
    std::string PanelRewardDescription;

    /// The popup's rule goes by the endless level, the buttons' by the regular one.
    game::RewardOverrideClass PopupOverride;
    game::RewardOverrideClass ButtonOverride;

private:
    virtual void grant(SignalBus& signalBus, const game::OfferLevelData& levelData) = 0;
};

class RewardOfferDoubleShootData : public RewardOfferData {
    void grant(SignalBus& signalBus, const game::OfferLevelData&) override;
};

class RewardOfferIncomeData : public RewardOfferData {
    void grant(SignalBus& signalBus, const game::OfferLevelData&) override;
};

/// Grants nothing: no bullet reads the power stat.
class RewardOfferPowerData : public RewardOfferData {
    void grant(SignalBus&, const game::OfferLevelData&) override {}
};

class RewardOfferRangeData : public RewardOfferData {
    void grant(SignalBus& signalBus, const game::OfferLevelData&) override;
};

class RewardOfferSpeedData : public RewardOfferData {
    void grant(SignalBus& signalBus, const game::OfferLevelData&) override;
};

class RewardOfferRopeData : public RewardOfferData {
    void grant(SignalBus& signalBus, const game::OfferLevelData& levelData) override;
};

class RewardMoneyBoxData : public RewardOfferData {
public:
    using RewardOfferData::ApplyReward;
    /// The button stays, since the box fills again.
    void ApplyReward(RewardOfferButton&, SignalBus& signalBus) override { grant(signalBus, {}); }

private:
    void grant(SignalBus& signalBus, const game::OfferLevelData&) override;
};

class RewardReviveData : public RewardOfferData {
    void grant(SignalBus& signalBus, const game::OfferLevelData&) override;
};

struct OnRopeOfferActivatedSignal {
    Ref<RewardOfferRopeData> Data;
    /// The offer's entry for this level, by the rule of the button or popup that it was taken from.
    game::OfferLevelData LevelData;
};

struct OnMoneyboxOfferActivated {
    Ref<RewardMoneyBoxData> Data;
};

struct OnReviveActivated {
    Ref<RewardReviveData> Data;
};
