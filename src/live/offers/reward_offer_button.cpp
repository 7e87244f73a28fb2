/*
 * Presents one reward offer as a button and hides it when it no longer applies. When a level is
 * created, the button asks the manager whether an offer of its kind is available, takes one, and
 * fills in picture and caption. Signals for level start, level end and offers taken elsewhere then
 * hide it as AutoCloseRules allow. A tap hands the offer to the manager to claim.
 */
#include "live/offers/reward_offer_button.h"

#include "common/signals/level_signals.h"
#include "framework/levels/level_manager.h"
#include "framework/skip_its/skip_its_views.h"
#include "framework/sound/game_sounds.h"
#include "live/offers/reward_offer_data.h"
#include "live/offers/reward_offer_manager.h"
#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"

void RewardOfferButton::AutoCloseClass::Describe(Fields<AutoCloseClass>& fields) {
    fields.Add("WhenLevelStarted", &AutoCloseClass::WhenLevelStarted)
        .Add("WhenLevelEnded", &AutoCloseClass::WhenLevelEnded)
        .Add("WhenRewardClicked", &AutoCloseClass::WhenRewardClicked);
}

void RewardOfferButton::Describe(Fields<RewardOfferButton>& fields) {
    fields.Add("_isStart", &RewardOfferButton::_isStart)
        .Add("_type", &RewardOfferButton::_type)
        .Add("_iconImage", &RewardOfferButton::_iconImage)
        .Add("_titleTMPText", &RewardOfferButton::_titleTMPText)
        .Add("_skipItsUpdater", &RewardOfferButton::_skipItsUpdater)
        .Add("_button", &RewardOfferButton::_button)
        .AddOptional("_rewardOfferData", &RewardOfferButton::_rewardOfferData)
        .Add("AutoCloseRules", &RewardOfferButton::AutoCloseRules);
}

void RewardOfferButton::Construct(Ref<SignalBus> signalBus, Ref<RewardOfferManager> rewardOfferManager,
                                  Ref<Corvane::LevelManager> levelManager) {
    _signalBus = signalBus;
    _rewardOfferManager = rewardOfferManager;
    _levelManager = levelManager;
    // These three subscriptions outlast OnDisable, which drops only the two made in OnEnable. A
    // hidden button must still hear of a new level, or it could not come back.
    signalBus->Subscribe<OnLevelCreatedSignal>(
        this, [this](const OnLevelCreatedSignal& level) { OnLevelCreated(level.isCalendarLevel); });
    signalBus->Subscribe<OnLevelStartedSignal>(this, [this] { hideIf(_isStart && AutoCloseRules.WhenLevelStarted); });
    signalBus->Subscribe<OnLevelCompletedSignal>(this, [this] { hideIf(!_isStart && AutoCloseRules.WhenLevelEnded); });
}

void RewardOfferButton::OnCreate() {
    // Dresses the button at once if content has already given it an offer.
    LoadData();
    _button->OnClick.Add(this, &RewardOfferButton::OnClick);
}

void RewardOfferButton::OnEnable() {
    _signalBus->Subscribe<OnRewardOfferPanelClickedSignal>(this, [this](const OnRewardOfferPanelClickedSignal& tap) {
        hideIf(AutoCloseRules.WhenRewardClicked && offers(tap.RewardOfferType));
    });
    _signalBus->Subscribe<OnDoubleShootActivatedSignal>(this, [this] { hideIf(offers(RewardOfferTypes::Double_Gun)); });
}

void RewardOfferButton::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<OnRewardOfferPanelClickedSignal, OnDoubleShootActivatedSignal>(this);
}

void RewardOfferButton::OnLevelCreated(bool) {
    const bool isAvailable =
        _isStart ? _rewardOfferManager->IsStartOfferAvailable() : _rewardOfferManager->IsInGameOfferAvailable();
    // Must come before SetData, which can hide the button again; the other way round, an offer
    // ruled out for this level would show.
    SetState(isAvailable);
    if (!isAvailable) return;
    if (_isStart) return SetData(startOffer());
    SetData(_rewardOfferData ? _rewardOfferData : _rewardOfferManager->GetInGameOffer());
}

Ref<RewardOfferData> RewardOfferButton::startOffer() const {
    return _rewardOfferData ? _rewardOfferData : _rewardOfferManager->GetStartOffer(_type);
}

void RewardOfferButton::SetData(const Ref<RewardOfferData>& offer) {
    _rewardOfferData = offer;
    // The empty offer has been stored by now, so the next level asks the manager again.
    if (!offer) return SetState(false);
    LoadData();
    const game::RewardOverrideClass& rule = offer->ButtonOverride;
    // Can only hide. With the option NONE the rule is not consulted.
    hideIf(rule.LevelOption != game::RewardOverrideClass::ELevelOption::NONE &&
           rule.Hides(_levelManager->GetActiveLevelIndex()));
}

void RewardOfferButton::SetState(bool isShown) {
    Object().SetActive(isShown);
}

void RewardOfferButton::LoadData() {
    if (!_rewardOfferData) return;
    const RewardOfferData& offer = *_rewardOfferData;
    const Ref<Image> background = _button->GetComponent<Image>();
    // A picture that the offer lacks leaves the one from content in place.
    if (background && offer.ButtonRewardBackground) background->Picture = offer.ButtonRewardBackground;
    if (_iconImage && offer.ButtonRewardIcon) _iconImage->Picture = offer.ButtonRewardIcon;
    // Ends the method, so anything that does not depend on the caption belongs above.
    if (offer.ButtonTitle.empty()) return;
    if (_titleTMPText) _titleTMPText->SetText(offer.ButtonTitle);
    if (_skipItsUpdater) _skipItsUpdater->SetDefaultText(offer.ButtonTitle);
}

void RewardOfferButton::OnClick() {
    if (_rewardOfferData) _rewardOfferManager->ClaimOffer(_rewardOfferData, *this);
    game::GameSounds::BUTTON_CLICK_REWARD();
}

// Needs an offer to be set. The button's rule is looked up by the active level index, but the
// popup's rule by the endless one, so the two lookups may use different numbers.
game::OfferLevelData RewardOfferButton::GetCurrentLevelData() const {
    const game::OfferLevelData own =
        _rewardOfferData->ButtonOverride.GetItemByLevel(_levelManager->GetActiveLevelIndex());
    return own ? own : _rewardOfferData->PopupOverride.GetItemByLevel(_levelManager->GetEndlessLevelIndex());
}

void RewardOfferButton::hideIf(bool condition) {
    if (condition) SetState(false);
}

// False without an offer, so a button that holds none ignores these signals.
bool RewardOfferButton::offers(RewardOfferTypes type) const {
    return _rewardOfferData && _rewardOfferData->RewardOfferType == type;
}

void ButtonMoneyboxReward::OnLevelCreated(bool) {
    SetData(startOffer());
    // Comes after SetData on purpose: it overrides both the missing offer and the rule that would
    // hide the button. Availability is not asked for either.
    SetState(true);
}
