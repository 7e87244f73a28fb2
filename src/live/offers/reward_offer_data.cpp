/*
 * Turns a claimed offer into a signal on the bus. ApplyReward takes the button or popup that the
 * offer was claimed from and passes that source's level entry to grant, which the kinds of offer
 * here override by firing a signal of their own. The effect itself is left to the listeners.
 * Nothing in the offer records a claim, so the same asset can be granted again.
 */
#include "live/offers/reward_offer_data.h"

#include "live/offers/reward_offer_button.h"
#include "live/offers/reward_offer_popup.h"
#include "platform/signal_bus.h"

using game::OfferLevelData;

void RewardOfferData::Describe(Fields<RewardOfferData>& fields) {
    fields.Add("RewardOfferType", &RewardOfferData::RewardOfferType)
        .Add("ButtonTitle", &RewardOfferData::ButtonTitle)
        .Add("ButtonRewardBackground", &RewardOfferData::ButtonRewardBackground)
        .Add("ButtonRewardIcon", &RewardOfferData::ButtonRewardIcon)
        .Add("PanelName", &RewardOfferData::PanelName)
        .Add("PanelTitle", &RewardOfferData::PanelTitle)
        .Add("PanelOfferIconLeft", &RewardOfferData::PanelOfferIconLeft)
        .Add("PanelOfferIconRight", &RewardOfferData::PanelOfferIconRight)
        .Add("PanelRewardDescription", &RewardOfferData::PanelRewardDescription)
        .Add("PopupOverride", &RewardOfferData::PopupOverride)
        .Add("ButtonOverride", &RewardOfferData::ButtonOverride);
}

// RewardMoneyBoxData overrides this overload alone, so a money box offer claimed from a popup
// still goes through the popup overload.
void RewardOfferData::ApplyReward(RewardOfferButton& button, SignalBus& signalBus) {
    button.SetState(false);
    grant(signalBus, button.GetCurrentLevelData());
}

void RewardOfferData::ApplyReward(RewardOfferPopup& popup, SignalBus& signalBus) {
    popup.Hide();
    grant(signalBus, popup.GetCurrentLevelData());
}

void RewardOfferDoubleShootData::grant(SignalBus& signalBus, const OfferLevelData&) {
    signalBus.Fire<OnDoubleShootActivatedSignal>();
}

void RewardOfferIncomeData::grant(SignalBus& signalBus, const OfferLevelData&) {
    signalBus.Fire<OnDoubleIncomeActivatedSignal>();
}

void RewardOfferRangeData::grant(SignalBus& signalBus, const OfferLevelData&) {
    signalBus.Fire<OnRangeActivatedSignal>();
}

void RewardOfferSpeedData::grant(SignalBus& signalBus, const OfferLevelData&) {
    signalBus.Fire<OnSpeedActivatedSignal>();
}

void RewardOfferRopeData::grant(SignalBus& signalBus, const OfferLevelData& levelData) {
    // The entry can be empty, so a listener must test it before it reads the number of ropes.
    signalBus.Fire(OnRopeOfferActivatedSignal{this, levelData});
}

void RewardMoneyBoxData::grant(SignalBus& signalBus, const OfferLevelData&) {
    // The entry is left out, as the money box's own ApplyReward passes an empty one.
    signalBus.Fire(OnMoneyboxOfferActivated{this});
}

void RewardReviveData::grant(SignalBus& signalBus, const OfferLevelData&) {
    signalBus.Fire(OnReviveActivated{this});
}
