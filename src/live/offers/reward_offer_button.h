#pragma once

#include "common/signals/reward_signals.h"
#include "live/offers/reward_override.h"
#include "platform/component.h"

class Button;
class Image;
class Label;
class RewardOfferData;
class RewardOfferManager;
class SignalBus;

namespace Corvane {
class LevelManager;
class SkipItsButtonUpdater;
}  // namespace Corvane

/// An offer on the start screen or in the run. It keeps the first offer that it shows for as long as the app runs.
class RewardOfferButton : public Component {
public:
    struct AutoCloseClass {
        static void Describe(Fields<AutoCloseClass>& fields);

        /// For a start offer.
        bool WhenLevelStarted = true;
        /// For an in-game offer.
        bool WhenLevelEnded = true;
        /// When a popup's offer of the same kind is tapped.
        bool WhenRewardClicked = true;
    };

    static void Describe(Fields<RewardOfferButton>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<RewardOfferManager> rewardOfferManager,
                   Ref<Corvane::LevelManager> levelManager);

    /// Hides the button when there is no offer, or when the offer's rule leaves this level out.
    void SetData(const Ref<RewardOfferData>& offer);
    void SetState(bool isShown);
    void LoadData();
    void OnClick();
    /// An offer whose button rule has no entry is worth what it is worth on the popup.
    game::OfferLevelData GetCurrentLevelData() const;

    AutoCloseClass AutoCloseRules;

protected:
    virtual void OnLevelCreated(bool isCalendarLevel);
    Ref<RewardOfferData> startOffer() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void hideIf(bool condition);
    bool offers(RewardOfferTypes type) const;

    bool _isStart = false;
    RewardOfferTypes _type = RewardOfferTypes::None;
    Ref<Image> _iconImage;     // optional
    Ref<Label> _titleTMPText;  // optional
    /// Optional. Told of the offer's caption, which would otherwise cover its USE while a skip-it is held.
    Ref<Corvane::SkipItsButtonUpdater> _skipItsUpdater;
    Ref<Button> _button;
    Ref<RewardOfferData> _rewardOfferData;

    Ref<SignalBus> _signalBus;
    Ref<RewardOfferManager> _rewardOfferManager;
    Ref<Corvane::LevelManager> _levelManager;
};

/// Stands on every level, whatever its offer's rule says.
class ButtonMoneyboxReward : public RewardOfferButton {
    void OnLevelCreated(bool isCalendarLevel) override;
};
