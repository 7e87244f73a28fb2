/*
 * Shows one offer at a time as a card with texts, a picture panel, a claim button and a delayed
 * way out. On show it settles the offer, fills the card and starts the animations; on hide it
 * undoes all three, so that the next show starts clean. The turn of the offers is a saved index
 * that goes up whenever one is taken from the list. A claim goes through the offer manager, and
 * the popup stays open until the ad has paid for the offer or the player declines.
 */
#include "live/offers/reward_offer_popup.h"

#include "common/utilities/check_internet.h"
#include "framework/levels/level_manager.h"
#include "framework/save/save_manager.h"
#include "framework/sound/game_sounds.h"
#include "live/offers/offer_buttons.h"
#include "live/offers/reward_offer_data.h"
#include "live/offers/reward_offer_manager.h"
#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/signal_bus.h"
#include "platform/tween.h"

namespace {

constexpr float kPunchAmount = 0.1f;
constexpr float kPunchSeconds = 0.4f;
constexpr int kPunchVibrato = 1;
constexpr float kPunchElasticity = 0.1f;
constexpr float kNoThanksDelay = 2;

std::string withRopeCount(std::string text, int count) {
    constexpr std::string_view kToken = "<ropecount>";
    // The search resumes at the number just written. Digits can't form the token again, so the
    // loop ends, and several tokens are all replaced: "<ropecount> of <ropecount>" with 3 becomes
    // "3 of 3".
    for (size_t at = 0; (at = text.find(kToken, at)) != std::string::npos;) {
        text.replace(at, kToken.size(), std::to_string(count));
    }
    return text;
}

}  // namespace

void RewardOfferPopup::IconPanelClass::Describe(Fields<IconPanelClass>& fields) {
    fields.Add("Panel", &IconPanelClass::Panel)
        .AddOptional("_iconImageLeft", &IconPanelClass::_iconImageLeft)
        .AddOptional("_iconImageRight", &IconPanelClass::_iconImageRight);
}

void RewardOfferPopup::Describe(Fields<RewardOfferPopup>& fields) {
    fields.Add("PanelSingleImage", &RewardOfferPopup::PanelSingleImage)
        .Add("PanelDoubleImage", &RewardOfferPopup::PanelDoubleImage)
        .Add("PanelRopes", &RewardOfferPopup::PanelRopes)
        .Add("_nameTMPText", &RewardOfferPopup::_nameTMPText)
        .AddOptional("_titleTMPText", &RewardOfferPopup::_titleTMPText)
        .Add("_rewardDescription", &RewardOfferPopup::_rewardDescription)
        .Add("_upgradeButton", &RewardOfferPopup::_upgradeButton)
        .Add("_buttonNoThanks", &RewardOfferPopup::_buttonNoThanks)
        .Add("_popup", &RewardOfferPopup::_popup)
        .Add("ropes", &RewardOfferPopup::ropes)
        .Add("_delayedNoThanks", &RewardOfferPopup::_delayedNoThanks)
        .AddOptional("_rewardOfferData", &RewardOfferPopup::_rewardOfferData);
}

void RewardOfferPopup::Construct(Ref<Corvane::LevelManager> levelManager, Ref<SignalBus> signalBus,
                                 Ref<RewardOfferManager> rewardOfferManager, Ref<Corvane::SaveManager> saveManager) {
    _levelManager = levelManager;
    _signalBus = signalBus;
    _rewardOfferManager = rewardOfferManager;
    _saveManager = saveManager;
    Object().SetActive(false);
    // No panel matches null, so this hides them all, whatever state they were laid out in.
    showOnly(nullptr);
}

// Doesn't ask the next offer's own rule, so a popup that is ready may still find nothing to show;
// OnShow deals with that.
bool RewardOfferPopup::IsReady() const {
    const RewardedOfferSettings& settings = *_rewardOfferManager->Settings;
    // Borrows the frequency rule of the overrides. A start of 2 and a frequency of 3 give 2, 5, 8
    // and so on. The endless index is compared as it is here, whereas PopupOverride adds 1 to it.
    const game::RewardOverrideClass::FrequencyOptionClass levels{settings.PopupOfferStartLevel,
                                                                 settings.PopupOfferFrequency};
    return levels.Includes(_levelManager->GetEndlessLevelIndex()) && !settings.GetPopupOffers().empty() &&
           CheckInternet::State();
}

game::OfferLevelData RewardOfferPopup::GetCurrentLevelData() const {
    if (!_rewardOfferData) return std::nullopt;
    // A frequency rule yields a blank entry with a Value of 0; an entry with a worth of its own
    // comes from specific levels.
    return _rewardOfferData->PopupOverride.GetItemByLevel(_levelManager->GetEndlessLevelIndex());
}

void RewardOfferPopup::OnInit() {
    _buttonNoThanks->OnClick.Add(this, &RewardOfferPopup::OnNoThanksClick);
    _upgradeButton->OnClick.Add(this, &RewardOfferPopup::OnClick);
}

void RewardOfferPopup::OnShow() {
    // Must come before loadData, which dereferences the offer without a check.
    if (!checkVisibility()) {
        // There is nothing to read while it fades.
        canvasGroup->Alpha = 0;
        return Hide();
    }
    loadData();
    animateIn();
}

void RewardOfferPopup::OnHide() {
    stopAnimations();
    _buttonNoThanks->Object().SetActive(false);
    showOnly(nullptr);
    // The next show takes a new offer only because this one is dropped; checkVisibility keeps any
    // offer that is still set.
    _rewardOfferData = nullptr;
}

bool RewardOfferPopup::checkVisibility() {
    // An offer that is already set, for instance through the optional field, is shown without
    // using up a turn of the list.
    if (!_rewardOfferData) takeNextOffer();
    return static_cast<bool>(_rewardOfferData);
}

void RewardOfferPopup::takeNextOffer() {
    const RewardedOfferSettings::Offers& offers = _rewardOfferManager->GetAvailablePopupOffers();
    if (offers.empty()) return;
    const int index = _saveManager->LoadWithin(KEY_REWARD_DATA_INDEX, 0);
    // The saved index keeps growing and is wrapped here: with three offers, index 7 gives the
    // second. It also stays in range if the list gets shorter.
    const Ref<RewardOfferData> candidate = offers[index % offers.size()];
    // A hidden offer keeps its turn. The index isn't saved, so the same offer is tried again at
    // the next show.
    if (candidate->PopupOverride.Hides(_levelManager->GetEndlessLevelIndex())) return;
    _rewardOfferData = candidate;
    // The turn is spent when the offer is taken, whether or not the player claims it.
    _saveManager->Save(KEY_REWARD_DATA_INDEX, index + 1);
}

void RewardOfferPopup::loadData() {
    const RewardOfferData& offer = *_rewardOfferData;
    if (_nameTMPText) _nameTMPText->SetText(offer.PanelName);
    if (_titleTMPText) _titleTMPText->SetText(offer.PanelTitle);
    if (_rewardDescription) _rewardDescription->SetText(offer.PanelRewardDescription);
    // Rope offers ignore the icons. Any other offer without a left icon gets no panel, even if it
    // has a right one.
    if (offer.RewardOfferType == RewardOfferTypes::Rope) {
        showRopes();
    } else if (offer.PanelOfferIconLeft) {
        showIcons(offer.PanelOfferIconRight ? PanelDoubleImage : PanelSingleImage);
    }
}

void RewardOfferPopup::showIcons(const IconPanelClass& icons) {
    showOnly(icons.Panel);
    if (icons._iconImageLeft) icons._iconImageLeft->Picture = _rewardOfferData->PanelOfferIconLeft;
    if (icons._iconImageRight && _rewardOfferData->PanelOfferIconRight)
        icons._iconImageRight->Picture = _rewardOfferData->PanelOfferIconRight;
}

void RewardOfferPopup::showRopes() {
    showOnly(PanelRopes.Panel);
    const game::OfferLevelData entry = GetCurrentLevelData();
    if (!entry) return;
    // The cast drops the fraction, so 2.9 counts as 2.
    const int count = static_cast<int>(entry->Value);
    const int pictures = static_cast<int>(ropes.size());
    // One picture stays on: 2 ropes light the second, and 5 ropes with three pictures light the
    // last. With no pictures the body never runs, so clamp isn't called with an upper bound of -1.
    for (int i = 0; i < pictures; ++i) ropes[i]->SetActive(i == std::clamp(count - 1, 0, pictures - 1));
    // Replaces the raw title that loadData has set. The text gives the full count even where the
    // picture is capped.
    if (_titleTMPText) _titleTMPText->SetText(withRopeCount(_rewardOfferData->PanelTitle, count));
}

void RewardOfferPopup::showOnly(const Ref<SceneObject>& panel) {
    for (const IconPanelClass* icons : {&PanelSingleImage, &PanelDoubleImage, &PanelRopes}) {
        if (icons->Panel) icons->Panel->SetActive(icons->Panel == panel);
    }
}

void RewardOfferPopup::animateIn() {
    offer_buttons::Breathe(*_upgradeButton);
    // The way out comes a while after the card has settled, so the offer is read first.
    if (_delayedNoThanks) {
        // Adds up to 2.4 seconds from the moment the popup shows.
        offer_buttons::RevealAfter(*_buttonNoThanks, kPunchSeconds + kNoThanksDelay);
    } else {
        // Shown outright, since hiding put it away.
        offer_buttons::Offer(*_buttonNoThanks);
    }
    // Finishes a punch that is still running, so the new one doesn't start from a scale in
    // mid-swing.
    tween::Complete(_popup);
    tween::PunchScale(_popup, kPunchAmount, kPunchSeconds, kPunchVibrato, kPunchElasticity);
}

// Leaves the card's punch alone; animateIn completes that one before it starts another.
void RewardOfferPopup::stopAnimations() {
    tween::Kill(_upgradeButton->Object());
    tween::Kill(_buttonNoThanks->Object());
}

void RewardOfferPopup::OnClick() {
    game::GameSounds::BUTTON_CLICK_REWARD();
    // Fires for each click, before the ad, so it says nothing about whether the reward was earned.
    // An offer must be set by now.
    _signalBus->Fire(OnRewardOfferPanelClickedSignal{_rewardOfferData->RewardOfferType});
    _rewardOfferManager->ClaimOffer(_rewardOfferData, *this);
}

void RewardOfferPopup::OnNoThanksClick() {
    game::GameSounds::BUTTON_CLICK_NO_THANKS();
    Hide();
}
